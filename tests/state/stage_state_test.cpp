/*
 * Loads a stage scene from a prepared save file and follows its flags between the file, the record
 * in DataSaveManager and the live DataManager. A test usually calls saveWithStage3 to write the
 * file, then enter to load the scene, then looks at live objects or at savedStage3. The flags
 * isPlay and isFinish choose the start: neither gives a fresh one, isPlay alone restores, and both
 * give a replay from fresh state. Live and record arrays share storage, so a flag set in play is
 * in the record before any save.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/play/Click_ActionItem.h"
#include "game/play/Click_HaveTips.h"
#include "game/play/Click_JustShake.h"
#include "game/play/Click_TargetItem.h"
#include "game/puzzles/Click_ActionObject.h"
#include "game/state/DataManager.h"
#include "game/state/SaveFileJson.h"
#include "game/state/SceneData.h"
#include "game/ui/Target.h"
#include "state/save_test_support.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;

// A stage scene (stage number 3) with a registry of two parts, a character, three targets, two tools and two
// action objects; the fixture writes the save file the scene then starts from.
class StageStateTest : public SaveFolderTest {
protected:
    // The asset root must be in place before enter(), which loads the scene from it.
    void SetUp() override {
        SaveFolderTest::SetUp();
        engine::Assets::setRoot(std::string(LOOKOUT_TEST_FIXTURES) + "/stage");
    }
    // The asset root is global, so it is put back for tests that expect the normal assets.
    void TearDown() override {
        engine::Assets::setRoot(LOOKOUT_ASSET_DIR);
        SaveFolderTest::TearDown();
    }
    // Call this after the save file is written, since the scene takes its state from that file.
    // The single step of a sixtieth of a second lets the scene run one frame before the checks.
    // Calling it again reloads the scene, and references from obj() or live() must then be fetched
    // anew.
    void enter() {
        eng.loadSceneNow(0);
        eng.step(1.0 / 60);
    }
    // A first-run root record whose stage-3 record the caller shapes, written as the save file.
    void saveWithStage3(const std::function<void(StageData&)>& shape) {
        // This manager only produces the text of the file; the scene later uses its own, reached
        // through DataSaveManager::instance.
        DataSaveManager m;
        m.InitStageDataList();
        shape(m.stageData.dataList[3]);
        putSave(saveFileText(m.stageData));
    }
    // The result of find is dereferenced unchecked, so the path must exist. To check that an
    // object is gone, compare eng.find with nullptr instead.
    GameObject& obj(const char* path) { return *eng.find(path); }
    DataManager& live() { return *DataManager::instance; }
    // This is the record in memory, whereas savedStage3 parses the file anew each time. Comparing
    // the two tells a changed record from a written one.
    StageData& record() { return DataSaveManager::instance->stageData.dataList[3]; }
    nlohmann::json savedStage3() { return nlohmann::json::parse(saveText())["dataList"][3]; }

    // As a member it is built before SetUp and destroyed after TearDown, so it outlives the test's
    // data folder.
    engine::Engine eng;
};

TEST_F(StageStateTest, FirstEntryWritesTheFreshStateAtOnceAndShowsTheStory) {
    enter();
    ASSERT_TRUE(saveExists());
    // The array lengths come from the scene: three targets give three flags, and two tools give
    // two bag slots, with an empty slot written as null.
    const auto saved = savedStage3();
    EXPECT_TRUE(saved["isPlay"]);
    EXPECT_FALSE(saved["isFinish"]);
    EXPECT_EQ(saved["haveTarget"], nlohmann::json::array({false, false, false}));
    EXPECT_EQ(saved["bagSlotItem"], nlohmann::json::array({nullptr, nullptr}));
    EXPECT_EQ(saved["currentPart"], 0);
    EXPECT_TRUE(obj("Story").activeSelf());
    EXPECT_EQ(live().maxPart, 4);

    // From now on the record holds the live arrays: a flag set in play goes out with the next write.
    live().haveTarget[2] = true;
    EXPECT_TRUE(record().haveTarget.sharesWith(live().haveTarget));
    DataSaveManager::instance->SaveData();
    EXPECT_TRUE(savedStage3()["haveTarget"][2]);
}

TEST_F(StageStateTest, IndexesComeFromTheLastListHoldingTheItemAndUnlistedCharactersGetMinusOne) {
    enter();
    struct Case {
        const char* path;
        int index;
    };
    // The index is the object's position in the saved arrays: Rope has 1, so its pick-up sets
    // haveAction[1], and Door has 1, so finishing it sets haveUsingObject[1].
    for (Case c : {Case{"Items/Part1", 1}, Case{"Items/Lamp", 0}, Case{"Items/Door", 1}, Case{"Items/Char", 1},
                   Case{"Items/Loner", -1}, Case{"Items/Target2", 2}, Case{"Items/Rope", 1}})
        EXPECT_EQ(obj(c.path).getComponent<BaseClickItem>()->index, c.index) << c.path;
}

TEST_F(StageStateTest, ReEntryRestoresFlagsHidesWhatWasTakenAndRunsRestoreHandlers) {
    saveWithStage3([](StageData& r) {
        r.isPlay = true;
        // Part0 is hidden by onlyHavePart[0]. Both havePart entries are true, yet Part1 stays
        // visible, so havePart alone must not hide a part.
        r.onlyHavePart = {true, false};
        r.havePart = {true, true};
        r.haveTarget = {false, true, false};
        r.haveAction = {false, true};
        r.bagSlotFull = {false, true};
        // The empty braces are an empty reference for slot 0, matching the false in bagSlotFull.
        r.bagSlotItem = {{}, engine::AssetRef<engine::Template>("Prefabs/keyIcon")};
        r.isUsingItem = {false, true};
        r.actionItemName = {"", "rope"};
        r.haveUsingObject = {true, false};
        r.currentPart = 3;
    });
    enter();
    EXPECT_FALSE(obj("Items/Part0").activeSelf());
    EXPECT_TRUE(obj("Items/Part1").activeSelf());
    EXPECT_FALSE(obj("Items/Target1").activeSelf());
    EXPECT_FALSE(obj("Items/Rope").activeSelf());
    EXPECT_TRUE(obj("Items/Lamp").activeSelf());  // gives a part but stays on the scene
    EXPECT_TRUE(obj("Items/Char").activeSelf());
    EXPECT_EQ(eng.find("Story"), nullptr);  // destroyed on a re-entry
    EXPECT_EQ(live().currentPart, 3);

    // The lamp's haveUsingObject[0] is true, so the restore must give the same tips, gift and
    // sprite as finishing it in play does. The door's entry is false and it stays undone.
    auto* lamp = obj("Items/Lamp").getComponent<Click_ActionObject>();
    EXPECT_TRUE(lamp->isDone);
    EXPECT_EQ(lamp->currentTips, "lit");
    EXPECT_TRUE(obj("Items/Lamp/Gift").activeSelf());
    EXPECT_EQ(obj("Items/Lamp").getComponent<engine::SpriteRenderer>()->sprite.path(), "Sprites/done.svg");
    EXPECT_FALSE(obj("Items/Door").getComponent<Click_ActionObject>()->isDone);
    EXPECT_TRUE(live().haveTarget.sharesWith(record().haveTarget));
    EXPECT_TRUE(live().onlyHavePart.sharesWith(record().onlyHavePart));
    EXPECT_TRUE(live().haveUsingObject.sharesWith(record().haveUsingObject));
}

// The live state and the record share one type: every key of a stage record but the ad's is a field of
// the live state under the same name, a re-entry fills each from the record, and the next save writes the
// record back as it was read.
TEST_F(StageStateTest, EveryRecordKeyButTheAdsIsALiveFieldThatARestoreAndASaveCarryWhole) {
    saveWithStage3([](StageData& r) {  // each field off its default (but isFinish), each array as long as its list
        r.isUnlock = true;
        r.isPlayedAds = true;
        r.isPlay = true;
        r.bagSlotFull = {false, true};
        r.bagSlotItem = {{}, engine::AssetRef<engine::Template>("Prefabs/keyIcon")};
        r.isUsingItem = {true, false};
        r.actionItemName = {"key", "rope"};
        r.onlyHavePart = {true, false};
        r.havePart = {false, true};
        r.haveTarget = {false, true, true};
        r.haveAction = {true, false};
        r.haveUsingObject = {false, true};
        r.currentPart = 3;
    });
    // Read before the scene starts, because the save at the end of the test replaces this text.
    const nlohmann::json written = savedStage3();
    enter();
    const engine::TypeInfo* type = engine::Registry::find("DataManager");
    ASSERT_NE(type, nullptr);
    // The loop runs over the keys found in the file, so a key added to the record is covered
    // without editing the test.
    for (const auto& [key, value] : written.items()) {
        SCOPED_TRACE(key);
        const engine::FieldInfo* field = type->field(key);
        if (key == "isPlayedAds") {
            EXPECT_EQ(field, nullptr);  // the record's alone
            continue;
        }
        ASSERT_NE(field, nullptr);
        engine::Json liveValue;
        field->write(live(), liveValue);
        // Comparing the dumped text checks the form of the value as well, so a null does not pass
        // for an empty string.
        EXPECT_EQ(liveValue.dump(), value.dump());
    }
    // Despite its name, this call moves the live state into record 3 and writes the file, which
    // the next line reads back.
    DataSaveManager::instance->GetCurrentData(3, live());
    EXPECT_EQ(savedStage3(), written);
}

TEST_F(StageStateTest, ReplayOfAClearedStageRestoresAndWritesNothingUntilItsFirstSave) {
    saveWithStage3([](StageData& r) {
        r.isPlay = true;
        r.isFinish = true;
        r.haveTarget = {true, true, true};
        r.onlyHavePart = {true, true};
        r.currentPart = 4;
    });
    // The whole text is kept, so a write to any part of the file during a replay's start would
    // show.
    const std::string before = saveText();
    enter();
    EXPECT_EQ(saveText(), before);
    EXPECT_TRUE(obj("Items/Target0").activeSelf());
    // On a replay the story object still exists but is inactive; on a re-entry it is destroyed.
    EXPECT_FALSE(obj("Story").activeSelf());
    EXPECT_EQ(live().currentPart, 0);

    // The first save is what replaces the cleared record: isFinish goes from true to false and the
    // three target flags are cleared.
    DataSaveManager::instance->GetCurrentData(3, live());
    const auto saved = savedStage3();
    EXPECT_FALSE(saved["isFinish"]);
    EXPECT_TRUE(saved["isPlay"]);
    EXPECT_EQ(saved["haveTarget"], nlohmann::json::array({false, false, false}));
}

TEST_F(StageStateTest, SavedArraysAreFittedToTheSceneAndBagIconsFoundAgainFromTheirTools) {
    saveWithStage3([](StageData& r) {
        r.isPlay = true;
        // Five saved flags are cut to the scene's three, leaving true, false, false. The
        // one-element arrays below are instead filled up with false to a length of 2.
        r.haveTarget = {true, false, false, true, true};  // an older scene had five targets
        r.onlyHavePart = {true};
        r.bagSlotFull = {true};
        // The stored icon path is out of date on purpose. The name "key" in actionItemName leads
        // to the tool, whose own icon, Prefabs/keyIcon, replaces it.
        r.bagSlotItem = {engine::AssetRef<engine::Template>("Prefabs/oldIcon")};
        r.actionItemName = {"key"};
    });
    enter();
    EXPECT_EQ(live().haveTarget.values(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(live().onlyHavePart.values(), (std::vector<bool>{true, false}));
    EXPECT_EQ(live().bagSlotFull.values(), (std::vector<bool>{true, false}));
    EXPECT_EQ(live().bagSlotItem[0].path(), "Prefabs/keyIcon");
    EXPECT_EQ(live().haveUsingObject.size(), 2u);
    EXPECT_TRUE(logged("fitted"));
    // Fitting must not break the sharing, or flags set afterwards would miss the record and the
    // next save.
    EXPECT_TRUE(record().haveTarget.sharesWith(live().haveTarget));
}

TEST_F(StageStateTest, TextsTakeTheVariantOfTheSavedLanguage) {
    struct Case {
        int language;
        const char* text;
    };
    // Number 7 names no language, so the text set in the scene stays. Each pass writes a new save
    // and loads the scene again.
    for (Case c : {Case{0, "CN text"}, Case{2, "JP text"}, Case{3, "TC text"}, Case{7, "scene text"}}) {
        DataSaveManager m;
        m.InitStageDataList();
        m.stageData.languageID = c.language;
        putSave(saveFileText(m.stageData));
        enter();
        EXPECT_EQ(obj("Items/Target0").getComponent<Click_TargetItem>()->tipsInfo, c.text) << c.language;
    }
}

TEST_F(StageStateTest, ToolPickUpFillsItsBagSlotAndHidesTheTool) {
    enter();
    // Rope is the first tool taken but lands in slot 1: the slot follows the tool's index, not the
    // order of pick-up, and slot 0 stays empty.
    obj("Items/Rope").getComponent<Click_ActionItem>()->getActionItem();
    EXPECT_EQ(live().bagSlotFull.values(), (std::vector<bool>{false, true}));
    EXPECT_EQ(live().actionItemName[1], "rope");
    EXPECT_EQ(live().bagSlotItem[1].path(), "Prefabs/keyIcon");
    EXPECT_TRUE(live().haveAction[1]);
    EXPECT_FALSE(obj("Items/Rope").activeSelf());
}

TEST_F(StageStateTest, BagMatchHandlersCompleteEveryObjectNeedingTheToolAndShowTheSignWhenMissing) {
    enter();
    auto* lamp = obj("Items/Lamp").getComponent<Click_ActionObject>();
    auto* door = obj("Items/Door").getComponent<Click_ActionObject>();

    // Without the tool the handler may change only the sign and the tips; the object must stay
    // undone so that it can be tried again.
    lamp->doneEvent.invoke();  // no rope yet
    EXPECT_FALSE(lamp->isDone);
    EXPECT_TRUE(obj("Items/Lamp/Need").activeSelf());
    EXPECT_FALSE(obj("Items/Lamp/Gift").activeSelf());
    EXPECT_EQ(lamp->currentTips, "needs a rope");

    obj("Items/Rope").getComponent<Click_ActionItem>()->getActionItem();  // the second bag slot
    lamp->doneEvent.invoke();
    // Using the rope on the lamp must not consume it, or the door would fail here.
    door->doneEvent.invoke();  // the same tool serves both
    for (auto* o : {lamp, door}) EXPECT_TRUE(o->isDone);
    EXPECT_EQ(live().haveUsingObject.values(), (std::vector<bool>{true, true}));
    // isUsingItem is indexed by bag slot and haveUsingObject by action object, so one rope in slot
    // 1 sets a single flag in the first and two in the second.
    EXPECT_TRUE(live().isUsingItem[1]);
    EXPECT_FALSE(live().isUsingItem[0]);
    EXPECT_EQ(lamp->currentTips, "lit");
    EXPECT_TRUE(obj("Items/Lamp/Gift").activeSelf());
    EXPECT_EQ(obj("Items/Lamp").getComponent<engine::SpriteRenderer>()->sprite.path(), "Sprites/done.svg");
}

TEST_F(StageStateTest, ToggleAndOnceHandlersNeverTouchTheSavedFlagTwice) {
    enter();
    auto* door = obj("Items/Door").getComponent<Click_ActionObject>();
    // Two toggles bring the door back to undone, which the DoneGetPart check below needs as its
    // starting point.
    door->ClickChangeState();
    EXPECT_TRUE(door->isDone);
    EXPECT_EQ(door->currentTips, "open");
    door->ClickChangeState();
    EXPECT_FALSE(door->isDone);
    EXPECT_EQ(door->currentTips, "shut");
    EXPECT_FALSE(live().haveUsingObject[1]);  // the toggled state is never saved

    door->DoneGetPart();
    EXPECT_TRUE(live().haveUsingObject[1]);
    // The marker text reveals a repeated run: if the second call did its work again, it would
    // overwrite "kept".
    door->currentTips = "kept";
    door->DoneGetPart();  // already done: nothing changes
    EXPECT_EQ(door->currentTips, "kept");
}

TEST(GrowPercentTest, RoundsToTwoDecimalsInSinglePrecision) {
    struct Case {
        int current, max;
        float percent;
    };
    // 2 of 3 is 66.666..., which must round up to 66.67, while cutting off the digits would give
    // 66.66. An unrounded 33.3333 also fails, since EXPECT_FLOAT_EQ allows only a few units in the
    // last place.
    for (Case c : {Case{3, 16, 18.75f}, Case{5, 15, 33.33f}, Case{0, 10, 0.0f}, Case{10, 10, 100.0f}, Case{1, 3, 33.33f},
                   Case{2, 3, 66.67f}})
        EXPECT_FLOAT_EQ(DataManager::growPercent(c.current, c.max), c.percent) << c.current << "/" << c.max;
}

}  // namespace

namespace {

// The strip is built last, from the flags the start left: restored on a re-entry, fresh otherwise.
TEST_F(StageStateTest, TheStageStartEndsByBuildingTheTargetStripFromTheLiveFlags) {
    struct Case {
        const char* entry;
        bool isPlay, isFinish;
        std::vector<bool> ticks;
    };
    const std::vector<Case> cases = {{"first entry", false, false, {false, false, false}},
                                     {"re-entry", true, false, {false, true, false}},
                                     {"replay", true, true, {false, false, false}}};
    for (const Case& c : cases) {
        // All three cases save the same target flags, so only isPlay and isFinish can cause the
        // different ticks.
        saveWithStage3([&](StageData& r) {
            r.isPlay = c.isPlay;
            r.isFinish = c.isFinish;
            r.haveTarget = {false, true, false};
        });
        enter();
        // The cast gives null if UITarget is empty or holds another type, and the assertion stops
        // the test before it is used.
        const auto* strip = dynamic_cast<const Target*>(live().UITarget.get());
        ASSERT_NE(strip, nullptr) << c.entry;
        const auto& slots = strip->itemSlot;
        ASSERT_EQ(slots.size(), 3u) << c.entry;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            ASSERT_TRUE(slots[i]) << c.entry;
            // A tick is a child object of the icon, so exactly one child means found. Only icon 1
            // on the re-entry has it.
            EXPECT_EQ(slots[i]->transform().childCount() == 1, c.ticks[i]) << c.entry << " icon " << i;
        }
    }
}

}  // namespace
