// The developer panel of service buttons, and the ad-SDK event adapter that stands ready beside the services.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/physics/log_capture.h"
#include "game/services/RewardInteractionListener.h"
#include "game/services/SdkTest.h"
#include "services/services_test_support.h"

using ::testing::ElementsAre;

namespace {

// Puts the panel alone on an object and clicks it through simulated mouse input, so the buttons'
// positions are tested along with what they do.
class SdkTestPanel : public ServicesTest {
protected:
    SdkTestPanel() {
        eng.createObject("Aids").addComponent<SdkTest>();
        eng.step(1.0 / 60);
        // Empties the record of host calls, so each test sees just those its own presses cause.
        take();  // "SetSdkListener" and whatever the panel's first frame did
    }
    // Presses and releases the mouse on a point given from the screen's top-left corner.
    void pressAt(float x, float yFromTop) {
        auto& input = eng.service<engine::Input>();
        // The input service measures y from the bottom edge. On a screen 1080 high, 100 from the
        // top becomes 980.
        const float y = static_cast<float>(input.screen().height) - yFromTop;
        input.moveMouse({x, y});
        input.pressMouseButton(0);
        // The press gets a frame of its own before the release. With both in the same frame the
        // panel would never see the button held down.
        eng.step(1.0 / 60);
        input.releaseMouseButton(0);
        eng.step(1.0 / 60);
    }
};

}  // namespace

TEST_F(SdkTestPanel, EachButtonDrivesItsServiceAndTheAnswersAreLogged) {
    testing_support::LogCapture log;
    pressAt(150, 100);  // 初始化
    // The host here answers only when told to, so each reply must be delivered by hand after the
    // press it belongs to.
    host->deliver("InitAdBack", "");
    pressAt(450, 100);  // 请求广告
    host->deliver("LoadRewardAd", "complete");
    pressAt(750, 100);  // 播放广告
    host->deliver("LoadRewardAd", "complete");
    host->deliver("ShowRewardAd", "");
    host->deliver("GetRewardAward", "complete");
    pressAt(1050, 100);  // 权限请求
    // Four presses leave five calls: LoadAd is recorded twice before the one ShowAd.
    EXPECT_THAT(take(), ElementsAre("InitAd 1000482917", "LoadAd 1000482917000001", "LoadAd 1000482917000001",
                                    "ShowAd 1000482917000001", "RequestPermission "));
    const std::string text = log.text();
    // Looks for each line anywhere in the log, so other output between them and their order do not
    // matter.
    for (const char* line : {"初始化完成\n", "[SdkTest] Begin\n", "[SdkTest] Complete\n", "[SdkTest] onSucess\n",
                             "[SdkTest] status:SdkUninitialized\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(SdkTestPanel, APressOutsideTheButtonsDoesNothing) {
    // A point right of the last button used above and further down. An empty record afterwards
    // shows that the press reached no service.
    pressAt(1250, 400);
    EXPECT_TRUE(take().empty());
}

TEST(RewardInteractionListener, TurnsTheSdkEventsIntoPlaybackStatesAndVerdicts) {
    std::vector<ERewardInteractionStatus> states;
    std::vector<bool> verdicts;
    RewardInteractionListener listener([&](ERewardInteractionStatus s) { states.push_back(s); },
                                       [&](bool v) { verdicts.push_back(v); });
    const RewardVideoAd ad;
    // Of the nine events sent below, four become playback states and two become verdicts. Show,
    // click and valid show reach neither callback.
    listener.OnAdShow(ad);
    listener.OnVideoComplete(ad);
    listener.OnRewardVerify(ad, true, 1, "hint", 0, "");
    listener.OnSkippedVideo(ad);
    listener.OnVideoError(ad);
    listener.OnAdClick(ad);
    listener.OnAdValidShow(ad);
    listener.OnAdClose(ad);
    listener.OnRewardVerify(ad, false, 0, "", 1, "no");
    EXPECT_THAT(states, ElementsAre(ERewardInteractionStatus::VideoComplete, ERewardInteractionStatus::SkippedVideo,
                                    ERewardInteractionStatus::VideoError, ERewardInteractionStatus::AdClose));
    // Of all that OnRewardVerify is given, the yes or no alone is passed on: true from the first
    // call, false from the last.
    EXPECT_THAT(verdicts, ElementsAre(true, false));

    // Both callbacks may be null. There is nothing to compare afterwards; the test passes if the
    // two calls return without crashing or throwing.
    RewardInteractionListener deaf(nullptr, nullptr);
    deaf.OnAdClose(ad);
    deaf.OnRewardVerify(ad, true, 1, "", 0, "");
}
