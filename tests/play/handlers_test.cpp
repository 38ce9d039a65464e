/*
 * Plays the fixture stage by taps and by direct edits of the live record, then checks what is left
 * in the scene, the pools, that record and the save file. Table rows start with enter(), which
 * removes the save and loads the scene anew, so no row sees what an earlier one did. Object
 * pointers are looked up after enter() for the same reason. Tests that need another stage's
 * behaviour change only the scene data's index, so the objects and the live record stay those of
 * stage 3.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/play/Click_HaveTips.h"
#include "game/play/PoolManager.h"
#include "game/puzzles/Click_ActionObject.h"
#include "game/state/DataSaveManager.h"
#include "play/play_test_support.h"

namespace {

// An absent key does not throw here: operator[] on a non-const value adds a null in its place, and
// it is the later get<bool>() that throws. Text that is not JSON throws in parse().
nlohmann::json savedStage3(const std::string& text) { return nlohmann::json::parse(text)["dataList"][3]; }

// Each handler's flag, save and clear test, seen from outside: the save file's record and the finished mark.
struct HandlerCase {
    const char* item;
    const char* flagArray;  // the record's array that must hold the flag, or ""
    int slot;
    bool saves;
};

TEST_F(PlayTest, EachHandlerSetsItsFlagAndSavesWhenItShould) {
    const std::vector<HandlerCase> cases = {
        {"Target0", "haveTarget", 0, true},
        {"Part0", "onlyHavePart", 0, true},
        {"Key", "haveAction", 0, true},
        {"Char", "havePart", 1, true},
        {"Loner", "", -1, false},
        {"Door", "", -1, false},  // no key in the bag: not done, nothing granted
    };
    for (const HandlerCase& c : cases) {
        SCOPED_TRACE(c.item);
        enter();
        const std::string before = saveText();  // the first entry stores the fresh state
        tap(std::string("Items/") + c.item);
        const std::string after = saveText();
        // Checked both ways: a handler that saves without need fails as surely as one that forgets
        // to save.
        EXPECT_EQ(after != before, c.saves);
        if (*c.flagArray) {
            EXPECT_TRUE(savedStage3(after)[c.flagArray][c.slot].get<bool>());
        }
    }
}

TEST_F(PlayTest, TargetShowsFoundPopUpWithItsTextAndIconUnlessItHasAChat) {
    enter();
    tap("Items/Target0");
    EXPECT_TRUE(obj("HUD/Found").activeSelf());
    EXPECT_EQ(obj("HUD/Found/label").getComponent<engine::Text>()->text(), "a lost cup");
    EXPECT_EQ(obj("HUD/Found/icon").getComponent<engine::Image>()->sprite.path(), "Sprites/Play/star.svg");
    EXPECT_EQ(PoolManager::Instance->getEffectForTargetPool.countAll(), 1u);

    enter();
    tap("Items/Target1");  // haveChat
    EXPECT_FALSE(obj("HUD/Found").activeSelf());
    EXPECT_EQ(PoolManager::Instance->getEffectForTargetPool.countAll(), 0u);
    // A target with a chat still counts as found: it is hidden and flagged, and only the pop-up
    // and the effect are left out.
    EXPECT_FALSE(obj("Items/Target1").activeSelf());
    EXPECT_TRUE(live().haveTarget[1]);
}

TEST_F(PlayTest, CharacterShowsOneBubbleAboveItselfPerCoolDownAndHoldsItWhileTimeIsFrozen) {
    enter();
    tap("Items/Char");
    auto* c = obj("Items/Char").getComponent<Click_HaveTips>();
    ASSERT_TRUE(c->isShowTips);
    engine::GameObject* bubble = eng.find("WorldCanvas/TipsScene00");
    ASSERT_NE(bubble, nullptr);
    EXPECT_NEAR(bubble->transform().position().y, 2 + 1.15f, 1e-4);
    EXPECT_EQ(bubble->getComponentInChildren<engine::Text>()->text(), "find the key");
    // 30 frames are 0.5 s, inside the cool-down, so the next tap must not bring a second bubble.
    frames(30);
    tap("Items/Char");
    EXPECT_EQ(PoolManager::Instance->tipsPool.countActive(), 1u);
    eng.setTimeScale(0);
    // 300 frames are 5 s of steps but no scaled time, so the cool-down stands still; the 200
    // frames after it, about 3.3 s at scale 1, are enough to end it.
    frames(300);
    EXPECT_TRUE(c->isShowTips);
    eng.setTimeScale(1);
    frames(200);
    EXPECT_FALSE(c->isShowTips);
    tap("Items/Char");
    EXPECT_TRUE(c->isShowTips);
}

// A second bubble takes the place of the one still up, rather than standing beside it.
TEST_F(PlayTest, ANewTipBubbleReplacesTheOneStillShowing) {
    enter();
    tap("Items/Char");
    ASSERT_EQ(PoolManager::Instance->tipsPool.countActive(), 1u);
    frames(20);
    tap("Items/Door");
    EXPECT_EQ(PoolManager::Instance->tipsPool.countActive(), 1u);
    std::vector<std::string> shown;
    // The count alone cannot tell which bubble stayed, so the text of the active one is read;
    // inactive children may be old bubbles kept by the pool.
    for (const auto& child : obj("WorldCanvas").children())
        if (child->activeSelf() && child->name == "TipsScene00")
            shown.push_back(child->getComponentInChildren<engine::Text>()->text());
    EXPECT_EQ(shown, std::vector<std::string>{"locked"});
}

TEST_F(PlayTest, ActionObjectTakesTheToolFromTheBagAndGrantsItsPartOnce) {
    enter();
    auto* door = obj("Items/Door").getComponent<Click_ActionObject>();
    tap("Items/Door");
    EXPECT_FALSE(door->isDone);
    EXPECT_TRUE(obj("Items/Door/Need").activeSelf());
    EXPECT_EQ(door->currentTips, "locked");
    // Read before the key is tapped, so the +1 below also shows that the key itself is not counted
    // as a part.
    const int partsBefore = live().currentPart;
    tap("Items/Key");
    frames(20);  // the shake of the first tap ends
    tap("Items/Door");
    EXPECT_TRUE(door->isDone);
    EXPECT_EQ(door->currentTips, "open");
    EXPECT_TRUE(live().isUsingItem[0]);
    EXPECT_EQ(live().currentPart, partsBefore + 1);
    EXPECT_TRUE(savedStage3(saveText())["haveUsingObject"][0].get<bool>());
    frames(20);
    tap("Items/Door");
    EXPECT_EQ(live().currentPart, partsBefore + 1);
}

// The unlock graph: what clearing each stage sets on the other records.
struct UnlockCase {
    int stage;
    std::vector<int> unlocked;
    std::vector<int> playedAds;
};

TEST_F(PlayTest, ClearingAStageFollowsTheUnlockGraph) {
    const std::vector<UnlockCase> cases = {
        {0, {1}, {}}, {1, {2}, {}}, {2, {3, 10}, {10}}, {3, {4, 11}, {}}, {4, {5}, {}}, {5, {6, 9}, {}},
        {6, {7}, {7}}, {7, {8}, {8}}, {8, {}, {}}, {9, {}, {}}, {11, {}, {}}, {12, {}, {}},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(c.stage);
        enter();
        DataList& root = DataSaveManager::instance->stageData;
        // A copy, because some records may be unlocked in the fresh state: the expected value is
        // the old flag or the one this clear sets.
        std::vector<StageData> before = root.dataList;
        GameManager::Instance->sceneData->index = c.stage;
        for (size_t i = 0; i < live().haveTarget.size(); ++i) live().haveTarget[i] = true;
        live().currentPart = live().maxPart;
        GameManager::Instance->CheckFinish();
        EXPECT_TRUE(live().isFinish);
        for (int s = 0; s < 13; ++s) {
            // The cleared stage's own record is left out; any other record not named in the row
            // must keep its flags, so clearing 2 may unlock 3 and 10 and nothing else.
            if (s == c.stage) continue;
            const bool unlock = std::find(c.unlocked.begin(), c.unlocked.end(), s) != c.unlocked.end();
            const bool ads = std::find(c.playedAds.begin(), c.playedAds.end(), s) != c.playedAds.end();
            EXPECT_EQ(root.dataList[s].isUnlock, before[s].isUnlock || unlock) << s;
            EXPECT_EQ(root.dataList[s].isPlayedAds, before[s].isPlayedAds || ads) << s;
        }
    }
}

struct ClearCase {
    const char* name;
    bool targetsFound;
    int partOffset;  // currentPart - maxPart
    bool cleared;
};

TEST_F(PlayTest, StageClearsOnlyWithEveryTargetAndExactlyEveryPart) {
    const std::vector<ClearCase> cases = {
        {"all found, all parts", true, 0, true},
        {"one part missing", true, -1, false},
        {"more parts than counted", true, 1, false},
        {"a target missing", false, 0, false},
    };
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.name);
        enter();
        live().haveTarget[0] = true;
        // Target 0 is found in each row, so this one alone decides whether the targets are
        // complete.
        live().haveTarget[1] = c.targetsFound;
        live().currentPart = live().maxPart + c.partOffset;
        GameManager::Instance->CheckFinish();
        EXPECT_EQ(live().isFinish, c.cleared);
    }
    enter();
    // With no targets, "all found" would hold trivially; the matching part count shows that the
    // empty list alone keeps the stage from clearing.
    live().haveTarget = SharedArray<bool>();  // a stage without targets
    live().currentPart = live().maxPart;
    GameManager::Instance->CheckFinish();
    EXPECT_FALSE(live().isFinish);
}

TEST_F(PlayTest, PartPopUpTemplateFollowsTheStage) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "GetPartShow"}, {6, "GetPartShow"}, {7, "GetStarShow"}, {8, "GetStarShow"}, {9, "GetCatShow"},
        {11, "GetMagicStarShow"}, {12, "GetSunShow"}};
    for (const auto& [stageNumber, templ] : cases) {
        SCOPED_TRACE(stageNumber);
        enter();
        GameManager::Instance->sceneData->index = stageNumber;
        tap("Items/Part0");
        EXPECT_NE(eng.find(templ), nullptr);
    }
}

TEST_F(PlayTest, HintChoosesTheLastMissingFlaggedPartBeforeAnyOnlyPart) {
    enter();
    GameManager::Instance->StartEffectTips();
    engine::GameObject* highlight = eng.find("Items/Highlight");
    ASSERT_NE(highlight, nullptr);
    // Nothing is found yet: havePart[1] belongs to Char and havePart[0] to Door, and the higher
    // index is hinted first.
    EXPECT_EQ(highlight->transform().position(), obj("Items/Char").transform().position());
    live().havePart[1] = true;
    GameManager::Instance->StartEffectTips();
    EXPECT_EQ(highlight->transform().position(), obj("Items/Door").transform().position());
    live().havePart[0] = true;
    GameManager::Instance->StartEffectTips();
    EXPECT_EQ(highlight->transform().position(), obj("Items/Part0").transform().position());
    live().onlyHavePart[0] = true;
    // Moved away by hand, so that a hint with nothing left to point at can be seen not to move it.
    highlight->transform().setPosition({9, 9, 0});
    GameManager::Instance->StartEffectTips();
    EXPECT_EQ(highlight->transform().position(), (engine::Vec3{9, 9, 0}));
}

}  // namespace
