// When the hint button asks for an ad, and when it says that nothing is left to find.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/services/NeedTipsEffect.h"
#include "game/state/SceneData.h"
#include "play/play_test_support.h"
#include "services/services_test_support.h"

namespace {

// One run of the parametrised hint test: how the collected parts are set up, and whether pressing
// the hint should lead to a LoadAd call.
struct HintCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    int stage;
    bool allFlagsSet;
    int untrackedParts;  // parts counted in maxPart without a flag
    bool asksForAnAd;
};

class HintRules : public PlayTest, public ::testing::WithParamInterface<HintCase> {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        host = std::make_shared<ScriptedHost>(journal);
        eng.service<engine::PlatformHosts>().currentActivity = host;
        enter();
        prompt = &eng.createObject("Prompt");
        hint = &obj("HUD").addComponent<NeedTipsEffect>();
        // The test watches this object to see whether the confirm was closed, so it must be wired
        // before the hint is used.
        hint->getAdsTips = engine::Ref<engine::GameObject>(prompt);
        frames(1);
        // Cleared after the first frame, so host calls made while the scene and the component
        // start are not taken for an answer to the hint.
        journal.clear();
    }
    bool askedForAnAd() const {
        // With position 0, rfind can match only at the start of the string, which makes this a
        // prefix test whatever ad id follows.
        return std::any_of(journal.begin(), journal.end(), [](const std::string& c) { return c.rfind("LoadAd", 0) == 0; });
    }

    std::vector<std::string> journal;
    std::shared_ptr<ScriptedHost> host;
    engine::GameObject* prompt = nullptr;
    NeedTipsEffect* hint = nullptr;
};

}  // namespace

TEST_P(HintRules, AsksForAnAdOnlyWhileSomethingFlaggedIsLeft) {
    const HintCase& c = GetParam();
    SceneData::instance->index = c.stage;
    DataManager& state = live();
    int flags = 0, flagged = 0;
    // Without allFlagsSet the first entry of each list stays false. Two lists of 5 and 4 parts
    // would give flags 9 and flagged 7.
    for (auto* list : {&state.onlyHavePart, &state.havePart})
        for (std::size_t i = 0; i < list->size(); ++i, ++flags) {
            (*list)[i] = c.allFlagsSet || i > 0;
            flagged += (*list)[i] ? 1 : 0;
        }
    ASSERT_GT(flags, 1) << "the fixture has parts to leave";
    // Untracked parts raise the total but have no flag to set. With 9 flags all set and 10
    // untracked parts, currentPart is 9 of 19.
    state.maxPart = flags + c.untrackedParts;
    state.currentPart = flagged;
    hint->NeedItemEffectSwitch();
    EXPECT_EQ(askedForAnAd(), c.asksForAnAd);
    EXPECT_FALSE(prompt->activeSelf()) << "the confirm closes either way: a nothing-left answer under it is unseen";
}

// The third and fourth rows differ in the stage alone. Stage 3 asks because the count is short of
// maxPart, while stage 12 does not ask when all flags are set, even with the count 10 short.
INSTANTIATE_TEST_SUITE_P(
    Cases, HintRules,
    ::testing::Values(HintCase{"every_part_collected", 3, true, 0, false},
                      HintCase{"a_part_left", 3, false, 0, true},
                      HintCase{"only_untracked_parts_left_elsewhere", 3, true, 10, true},
                      HintCase{"only_suns_left_in_the_garden", 12, true, 10, false},
                      HintCase{"a_flagged_part_left_in_the_garden", 12, false, 10, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain TEST_F on a parametrised fixture runs once and has no parameter, so GetParam must not be
// called here.
TEST_F(HintRules, ALanguageOutsideTheFourKeepsThePlainTexts) {
    EXPECT_EQ(hint->shownBeginText(), "广告加载中...");  // language 0 of the fresh save
    auto& other = obj("HUD").addComponent<NeedTipsEffect>();
    // Set after the component is added but before its first frame, which is when the texts are
    // picked. The plain loading text differs from that of language 0 by its missing dots.
    DataSaveManager::instance->stageData.languageID = 9;
    frames(1);
    EXPECT_EQ(other.shownBeginText(), "广告加载中");
    EXPECT_EQ(other.shownErrorText(), "广告未能读取");
    EXPECT_EQ(other.shownTipInfo(), "已经没有广告需要观看了");
    DataSaveManager::instance->stageData.languageID = 1;
    auto& english = obj("HUD").addComponent<NeedTipsEffect>();
    frames(1);
    EXPECT_EQ(english.shownTipInfo(), "There are no more ads to watch");
}

TEST_F(HintRules, TheSaveFileManagersWakeInitialisesTheAdSide) {
    // The fixture's scene woke one already; the journal was cleared after it.
    eng.loadSceneNow(0);
    frames(1);
    EXPECT_THAT(journal, ::testing::Contains(::testing::StartsWith("InitAd")));
}
