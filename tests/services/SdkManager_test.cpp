// The rewarded-ad side of SdkManager against a scripted host: what it sends, what the waiting screen hears,
// and which answers it ignores.
#include "game/services/SdkManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/log_capture.h"
#include "services/services_test_support.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
// Expected in the journal wherever a request passes an empty placement.
const std::string kDefaultPlacement = "1000482917000001";
}

class SdkManagerTest : public ServicesTest {
protected:
    // Making the service already writes to the journal, so that entry is drained here and each
    // test's first take() starts with its own calls.
    SdkManagerTest() {
        sdk();
        take();  // "SetSdkListener"
    }
};

// Runs on the base fixture, because the constructor of SdkManagerTest would already have drained
// the entry checked here. Three calls of sdk() in that setup or two here hand over one listener.
TEST_F(ServicesTest, TheBridgeIsHandedToTheHostOnceWhenTheServiceIsMade) {
    sdk();
    sdk();
    EXPECT_THAT(journal, ElementsAre("SetSdkListener"));
    EXPECT_TRUE(host->listener);
}

// Both requests reach the host, but a single callback is kept: the second replaces the first, and
// the text that comes with the answer does not matter.
TEST_F(SdkManagerTest, InitAdSendsTheMediaIdAndItsAnswerRunsTheLatestCallback) {
    sdk().InitAd(rewardJournal("first"));
    sdk().InitAd(rewardJournal("second"));
    host->deliver("InitAdBack", "anything");
    EXPECT_THAT(take(), ElementsAre("InitAd 1000482917", "InitAd 1000482917", "second reward"));

    // A null callback replaces "second" as well, so this answer adds nothing to the journal.
    sdk().InitAd(nullptr);
    host->deliver("InitAdBack", "");
    EXPECT_THAT(take(), ElementsAre("InitAd 1000482917"));
}

TEST_F(SdkManagerTest, ALoadAloneReportsCompleteAndShowsNothing) {
    sdk().RequestRewardAd(loadJournal("wait"), "");
    host->deliver("LoadRewardAd", "complete");
    EXPECT_THAT(take(), ElementsAre("wait Begin", "LoadAd " + kDefaultPlacement, "wait Complete"));
    EXPECT_FALSE(sdk().adRequesting());
}

// The order in the journal is the point: ShowAd goes out before the listener hears Complete. The
// ShowRewardAd message leaves no entry, and the reward comes with GetRewardAward.
TEST_F(SdkManagerTest, RequestAndPlayShowsTheAdBeforeTheWaitingScreenHearsComplete) {
    sdk().RequestAndPlayRewardAd(rewardJournal("hint"), loadJournal("wait"), nullptr, "placement-7");
    host->deliver("LoadRewardAd", "complete");
    host->deliver("ShowRewardAd", "");
    host->deliver("GetRewardAward", "complete");
    EXPECT_THAT(take(), ElementsAre("wait Begin", "LoadAd placement-7", "ShowAd placement-7", "wait Complete",
                                    "hint reward"));
    EXPECT_FALSE(sdk().loadedPlay());
}

// The joined request takes over the listener, so "first" hears no Complete, but the ad shown is
// slot-a, the one that was loaded; slot-b does not reach the host.
TEST_F(SdkManagerTest, RequestAndPlayDuringALoadJoinsItWithoutASecondLoad) {
    sdk().RequestRewardAd(loadJournal("first"), "slot-a");
    sdk().RequestAndPlayRewardAd(rewardJournal("hint"), loadJournal("second"), nullptr, "slot-b");
    host->deliver("LoadRewardAd", "complete");
    EXPECT_THAT(take(), ElementsAre("first Begin", "LoadAd slot-a", "second Begin", "ShowAd slot-a",
                                    "second Complete"));
    // Its time-out was the first request's, and the answer ended it.
    after(9.0);
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(SdkManagerTest, ASecondLoadReplacesTheFirstAndOnlyItsTimeOutCanAct) {
    sdk().RequestRewardAd(loadJournal("first"), "slot-a");
    after(4.0);
    sdk().RequestRewardAd(loadJournal("second"), "slot-b");
    EXPECT_THAT(take(), ElementsAre("first Begin", "LoadAd slot-a", "second Begin", "LoadAd slot-b"));
    after(5.0);  // 9 s after the first request: its time-out no longer acts
    EXPECT_THAT(take(), IsEmpty());
    after(4.0);
    EXPECT_THAT(take(), ElementsAre("ResetRewardAd slot-b", "second Error"));
}

// The answers name no placement, so the first one ends the load that is current, the second. The
// error then finds nothing in flight and must not turn the reported Complete into an Error.
TEST_F(SdkManagerTest, OfTwoAnswersToTwoLoadsOnlyTheFirstCounts) {
    sdk().RequestRewardAd(loadJournal("first"), "slot-a");
    sdk().RequestRewardAd(loadJournal("second"), "slot-b");
    take();
    host->deliver("LoadRewardAd", "complete");
    host->deliver("LoadRewardAd", "error");
    EXPECT_THAT(take(), ElementsAre("second Complete"));
}

TEST_F(SdkManagerTest, AnUnansweredLoadTimesOutAfter8888MsOfRealTimeEvenWhilePaused) {
    testing_support::LogCapture log;
    // Scaled time stands still from here, so a time-out counted in game time would not come at
    // all.
    eng.setTimeScale(0);
    sdk().RequestAndPlayRewardAd(rewardJournal("hint"), loadJournal("wait"), nullptr, "");
    take();
    after(8.887);
    EXPECT_THAT(take(), IsEmpty());
    // 8.887 + 0.002 = 8.889 s, one millisecond past the limit, which pins the time-out from both
    // sides.
    after(0.002);
    EXPECT_THAT(take(), ElementsAre("ResetRewardAd " + kDefaultPlacement, "wait Error"));
    EXPECT_NE(log.text().find("Reward ad load timeout. posId: " + kDefaultPlacement), std::string::npos);
    EXPECT_FALSE(sdk().adRequesting());
    EXPECT_FALSE(sdk().loadedPlay());

    // The late answer finds no load in flight.
    host->deliver("LoadRewardAd", "complete");
    EXPECT_THAT(take(), IsEmpty());
}

TEST_F(SdkManagerTest, AnAnswerWithNoLoadInFlightChangesNothing) {
    // The version goes up by one when an answer ends a load, so an unchanged value shows that
    // these two answers were dropped before that point.
    const int version = sdk().adRequestVersion();
    host->deliver("LoadRewardAd", "complete");
    host->deliver("LoadRewardAd", "error");
    EXPECT_THAT(take(), IsEmpty());
    EXPECT_EQ(sdk().adRequestVersion(), version);
}

// One answer from the host and what must follow from it. The flag playWhenLoaded picks the request
// that starts the load, and stillPlayWhenLoaded is the value of loadedPlay() expected once the
// answer is in.
struct LoadAnswerCase {
    std::string data;
    bool playWhenLoaded;
    std::vector<std::string> heard;  // after "Begin" and "LoadAd"
    bool stillPlayWhenLoaded;
};

class LoadAnswerTest : public SdkManagerTest, public ::testing::WithParamInterface<LoadAnswerCase> {};

TEST_P(LoadAnswerTest, EndsTheLoadWithItsStatus) {
    const LoadAnswerCase& c = GetParam();
    if (c.playWhenLoaded)
        sdk().RequestAndPlayRewardAd(nullptr, loadJournal("wait"), nullptr, "p");
    else
        sdk().RequestRewardAd(loadJournal("wait"), "p");
    take();
    // Read after the request, so the + 1 below counts the answer alone and not the start of the
    // load.
    const int version = sdk().adRequestVersion();
    host->deliver("LoadRewardAd", c.data);
    EXPECT_EQ(take(), c.heard);
    EXPECT_FALSE(sdk().adRequesting());
    EXPECT_EQ(sdk().loadedPlay(), c.stillPlayWhenLoaded);
    EXPECT_EQ(sdk().adRequestVersion(), version + 1);
    after(9.0);  // the answered load's time-out does nothing
    EXPECT_THAT(take(), IsEmpty());
}

// The status words are matched with their case. "Complete" and the empty text are neither
// "complete" nor "error": they end the load, are reported as Begin, show no ad and leave a wish to
// play pending, whereas "error" clears it.
INSTANTIATE_TEST_SUITE_P(
    Answers, LoadAnswerTest,
    ::testing::Values(LoadAnswerCase{"complete", false, {"wait Complete"}, false},
                      LoadAnswerCase{"complete", true, {"ShowAd p", "wait Complete"}, false},
                      LoadAnswerCase{"error", false, {"wait Error"}, false},
                      LoadAnswerCase{"error", true, {"wait Error"}, false},
                      LoadAnswerCase{"Complete", false, {"wait Begin"}, false},
                      LoadAnswerCase{"Complete", true, {"wait Begin"}, true},
                      LoadAnswerCase{"", true, {"wait Begin"}, true}));

// The unknown answer ends the first load but keeps its wish to play. The second request asks for a
// load alone, yet its ad q is shown because of that leftover wish. The second "wait Begin" is the
// report of the odd answer.
TEST_F(SdkManagerTest, APlayLeftPendingShowsTheNextLoadThatCompletes) {
    sdk().RequestAndPlayRewardAd(nullptr, loadJournal("wait"), nullptr, "p");
    host->deliver("LoadRewardAd", "odd");
    sdk().RequestRewardAd(loadJournal("again"), "q");
    host->deliver("LoadRewardAd", "complete");
    EXPECT_THAT(take(), ElementsAre("wait Begin", "LoadAd p", "wait Begin", "again Begin", "LoadAd q", "ShowAd q",
                                    "again Complete"));
}

TEST_F(SdkManagerTest, OneShownAdGivesOneRewardAndOtherDataNothing) {
    testing_support::LogCapture log;
    std::vector<ERewardInteractionStatus> statuses;
    // The load listener is null here, so the journal holds host calls and rewards alone; the
    // statuses go to their own list.
    sdk().RequestAndPlayRewardAd(rewardJournal("hint"), nullptr, [&](ERewardInteractionStatus s) { statuses.push_back(s); },
                                 "");
    host->deliver("LoadRewardAd", "complete");
    take();
    host->deliver("ShowRewardAd", "whatever");
    host->deliver("GetRewardAward", "complete");
    host->deliver("GetRewardAward", "Complete");
    host->deliver("GetRewardAward", "");
    host->deliver("GetRewardAward", "complete");  // repeated: no second ad was shown
    // Four reward messages followed one shown ad: one reward is paid, and the status callback is
    // called once.
    EXPECT_THAT(take(), ElementsAre("hint reward"));
    EXPECT_THAT(statuses, ElementsAre(ERewardInteractionStatus::SdkUninitialized));
    EXPECT_NE(log.text().find("no ad shown for it"), std::string::npos);

    // The next ad earns its own reward.
    sdk().RequestAndPlayRewardAd(rewardJournal("next"), nullptr, nullptr, "");
    host->deliver("LoadRewardAd", "complete");
    host->deliver("GetRewardAward", "complete");
    // Sent twice after one ShowAd, so a reward that was not used up by the first message would
    // show as a second "next reward".
    host->deliver("GetRewardAward", "complete");
    EXPECT_THAT(take(), ElementsAre("LoadAd " + kDefaultPlacement, "ShowAd " + kDefaultPlacement, "next reward"));
}

// The unlock ad still loading when a hint is asked for: the hint is refused with a status its button shows,
// and the unlock ad plays and earns the unlock.
TEST_F(SdkManagerTest, ASecondRequestWhileAnAdLoadsToPlayIsRefusedAndTheFirstKeepsItsReward) {
    sdk().RequestAndPlayRewardAd(rewardJournal("unlock"), loadJournal("unlock"), nullptr, "");
    // Refused, not joined, because the load in flight is already meant to play and has a reward
    // waiting. A load without play would have been joined instead. The refused listener hears no
    // Begin, and no second LoadAd goes out.
    sdk().RequestAndPlayRewardAd(rewardJournal("hint"), loadJournal("hint"), nullptr, "");
    EXPECT_THAT(take(), ElementsAre("unlock Begin", "LoadAd " + kDefaultPlacement, "hint Refused"));
    host->deliver("LoadRewardAd", "complete");
    host->deliver("GetRewardAward", "complete");
    EXPECT_THAT(take(), ElementsAre("ShowAd " + kDefaultPlacement, "unlock Complete", "unlock reward"));

    // Once the first ad was shown, a new request is taken.
    sdk().RequestAndPlayRewardAd(rewardJournal("hint"), loadJournal("hint"), nullptr, "");
    host->deliver("LoadRewardAd", "complete");
    host->deliver("GetRewardAward", "complete");
    EXPECT_THAT(take(), ElementsAre("hint Begin", "LoadAd " + kDefaultPlacement, "ShowAd " + kDefaultPlacement,
                                    "hint Complete", "hint reward"));
}

// A request whose ad failed or timed out earned nothing: a "complete" after it gives no reward.
TEST_F(SdkManagerTest, ARequestWhoseAdNeverShowedGetsNoReward) {
    sdk().RequestAndPlayRewardAd(rewardJournal("failed"), nullptr, nullptr, "");
    host->deliver("LoadRewardAd", "error");
    host->deliver("GetRewardAward", "complete");
    // The failed load has ended, so this request is accepted and sends a LoadAd of its own.
    sdk().RequestAndPlayRewardAd(rewardJournal("timed out"), nullptr, nullptr, "");
    after(9.0);
    host->deliver("GetRewardAward", "complete");
    // Neither "failed reward" nor "timed out reward" appears. The reset belongs to the time-out;
    // the load that ended in an error sends none.
    EXPECT_THAT(take(), ElementsAre("LoadAd " + kDefaultPlacement, "LoadAd " + kDefaultPlacement,
                                    "ResetRewardAd " + kDefaultPlacement));
}

// Takes each path that would call back, with null in every callback slot: init, load, show, reward
// and, for the last request, the time-out. The host calls must go out just as they do with
// listeners.
TEST_F(SdkManagerTest, NullCallbacksMeanNobodyListens) {
    sdk().InitAd(nullptr);
    sdk().RequestAndPlayRewardAd(nullptr, nullptr, nullptr, "");
    host->deliver("InitAdBack", "");
    host->deliver("LoadRewardAd", "complete");
    host->deliver("ShowRewardAd", "");
    host->deliver("GetRewardAward", "complete");
    sdk().RequestRewardAd(nullptr, "");
    after(9.0);
    EXPECT_THAT(take(), ElementsAre("InitAd 1000482917", "LoadAd " + kDefaultPlacement, "ShowAd " + kDefaultPlacement,
                                    "LoadAd " + kDefaultPlacement, "ResetRewardAd " + kDefaultPlacement));
}

TEST_F(SdkManagerTest, AFailingHostCallIsLoggedAndTheLoadEndsByItsTimeOut) {
    testing_support::LogCapture log;
    // Set before the request, so LoadAd itself fails. Neither it nor the reset of the time-out is
    // in the journal, but the listener still hears Begin and then Error, so a waiting screen is
    // not left hanging.
    host->failing = true;
    sdk().RequestRewardAd(loadJournal("wait"), "");
    EXPECT_NE(log.text().find("host refused LoadAd"), std::string::npos);
    after(9.0);
    EXPECT_THAT(take(), ElementsAre("wait Begin", "wait Error"));
}

// Uses a bare engine with no host installed, so no answer can come and the time-out is the one way
// for the load to end.
TEST(SdkManagerWithoutHost, CallsDoNothingAndALoadEndsInError) {
    engine::Engine eng;
    std::vector<std::string> heard;
    SdkManager& sdk = SdkManager::Instance(eng);
    sdk.InitAd(nullptr);
    sdk.RequestAndPlayRewardAd(nullptr, [&](ERewardLoadStatus s) { heard.emplace_back(statusName(s)); }, nullptr, "");
    // One step of 9 s passes the limit of 8.888 s at once.
    eng.step(9.0);
    EXPECT_THAT(heard, ElementsAre("Begin", "Error"));
}
