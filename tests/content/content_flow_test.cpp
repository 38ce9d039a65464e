/*
 * Plays whole stretches of the game through the fixture's clicks, taps and waits, then checks what
 * is on screen, in the singletons and in the save file. The helpers of `StageFlowTest` build on
 * each other: the stage choice must be open before `enterStage`, and the stage must be loaded
 * before `clearStage`, which reads its items from `SceneData::instance` and ends back on the stage
 * choice. That lets a test chain one stage after another. The gesture tests work on the camera and
 * the input model instead, and the last test leaves a stage midway and returns to it.
 */
#include <fmt/format.h>

#include <limits>

#include "content/content_flow_support.h"
#include "engine/base/json_text.h"
#include "engine/core/loader.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/state/DataManager.h"
#include "game/state/SceneData.h"

namespace {

// An empty reference gives "(none)" instead of being dereferenced, so a gap in the registry shows
// up by that name in messages.
std::string pathOf(const engine::Ref<engine::GameObject>& o) { return o ? o->path() : std::string("(none)"); }

class StageFlowTest : public ContentFlowTest {
protected:
    // Loads the title directly, whatever scene was there before, and leaves the stage-choice panel
    // open, as `enterStage` needs.
    void fromTitleToStageChoice() {
        eng.loadSceneNow(0);
        play("frames 2\n");
        click("Canvas/StartButton");
        ASSERT_TRUE(shown("Canvas/Panels/ChooseStageMenu"));
    }

    // Everything the registry lists, each tool before the objects that need it.
    std::vector<std::string> everythingToTake() const {
        // Reads the registry of the loaded stage, so a stage scene must be running. Objects in
        // `actionObject` may stand in the other four lists too; they are left out there and added
        // at the end, which puts them after the tools and avoids listing them twice.
        const SceneData& r = *SceneData::instance;
        std::vector<std::string> paths;
        for (const auto* list : {&r.targetItem, &r.onlyPartItem, &r.actionItem, &r.havePartItem})
            for (const auto& o : *list)
                if (std::find(r.actionObject.begin(), r.actionObject.end(), o) == r.actionObject.end())
                    paths.push_back(pathOf(o));
        for (const auto& o : r.actionObject) paths.push_back(pathOf(o));
        return paths;
    }

    // Expects stage s to be loaded, with its opening dialogue still running or already over. On
    // success the stage choice is open and the end dialogue has been read, so `buttonsOf` or
    // `enterStage` can follow.
    void clearStage(int s) {
        ASSERT_EQ(SceneData::instance->index, s);
        readDialogue();
        for (const std::string& path : everythingToTake()) {
            // Checked before each tap: the clear panel may appear after the last item but no
            // sooner, so a stage that can be cleared with items left over fails.
            ASSERT_FALSE(shown("Canvas/Panels/PassStage")) << "cleared before " << path;
            tapItem(path);
        }
        ASSERT_TRUE(shown("Canvas/Panels/PassStage")) << "stage " << s << " not cleared";
        const auto* photo = obj("Canvas/Panels/PassStage/Photo").getComponent<engine::Image>();
        EXPECT_EQ(photo->sprite.path(), fmt::format("Sprites/Stage{:02}/clear.svg", s));
        click("Canvas/Panels/PassStage/Next");
        EXPECT_FALSE(shown("Canvas/Panels/PassStage"));
        ASSERT_TRUE(shown("Canvas/Panels/ChooseStageMenu"));
        // The end dialogue runs over the stage choice: a tap on the panel's button under the box is the
        // dialogue's, and the panel is left as it was.
        ASSERT_TRUE(shown("ChatCanvas/Chat/Box"));
        const auto& line = *obj("ChatCanvas/Chat/Box/Line").getComponent<engine::Text>();
        // A copy, because `line` refers to the live component, whose text is read again after the
        // tap.
        const std::string first = line.text();
        click("Canvas/Panels/ChooseStageMenu/Menu");
        // The same time `enterStage` gives a scene to load. Had the Menu button taken the tap, the
        // stage's Managers object would be gone by the check below.
        wait(1.0);
        EXPECT_NE(line.text(), first) << "the tap did not reach the dialogue";
        ASSERT_NE(eng.find("Managers"), nullptr) << "the tap went through the dialogue to the panel";
        readDialogue();
    }

    // The table of expected cases fills this by position, so the order of the members matters.
    struct Buttons {
        bool playShown, playUsable, adsShown;
    };
    // Works while the stage choice's scene is loaded. `playUsable` is read even when the Play
    // button is hidden, so it means something only together with `playShown`. A missing Play
    // button throws from `obj`.
    Buttons buttonsOf(int s) const {
        const std::string cell = fmt::format("Canvas/Panels/ChooseStageMenu/Stages/Stage{:02}/", s);
        return {shown(cell + "Play"), obj(cell + "Play").getComponent<engine::Button>()->interactable,
                shown(cell + "Ads")};
    }

    // Reads the file anew on each call, so the result is what has been written to disk so far, not
    // what the game holds in memory.
    engine::Json save() const { return engine::readJsonFile((dir_ / "ThereIsNoSaveFileHere.json").string()); }
};

TEST_F(StageFlowTest, FromNoSaveFileThroughStagesZeroAndOneToTheThirdStageUnlocked) {
    // The run has to start without progress, or the unlocking checked below could stem from an
    // earlier save.
    ASSERT_FALSE(std::filesystem::exists(dir_ / "ThereIsNoSaveFileHere.json"));
    fromTitleToStageChoice();
    enterStage(0);
    clearStage(0);
    const Buttons afterFirst = buttonsOf(1);
    EXPECT_TRUE(afterFirst.playShown && afterFirst.playUsable && !afterFirst.adsShown) << "stage 1 is not playable";

    enterStage(1);
    clearStage(1);

    const engine::Json records = save()["dataList"];
    // One record per stage, 0 to 12, indexed by stage number. ASSERT, because the lines below
    // index into it.
    ASSERT_EQ(records.size(), 13u);
    EXPECT_TRUE(records[0]["isFinish"]);
    EXPECT_TRUE(records[1]["isFinish"]);
    // Clearing stage 1 unlocks stage 2 but doesn't mark its ad as watched, and stage 3 stays
    // locked: progress opens one stage at a time.
    EXPECT_TRUE(records[2]["isUnlock"]);
    EXPECT_FALSE(records[2]["isPlayedAds"]);
    EXPECT_FALSE(records[3]["isUnlock"]);

    // Unlocked and watched: play. Unlocked only: the watch-ad button in its place. Locked, or no scene made
    // for the stage yet: play, unusable.
    const Buttons locked{true, false, false};
    // Scene numbers are one above stage numbers, so stage 2 asks for scene 3 and stage 12 for
    // scene 13. Stage 12 is expected to be playable as soon as its scene exists, although just
    // stages 0 and 1 have been cleared here.
    const struct {
        int stage;
        Buttons expected;
    } cases[] = {{1, {true, true, false}},
                 {2, engine::Assets::hasScene(3) ? Buttons{false, false, true} : locked},
                 {3, locked},
                 {12, engine::Assets::hasScene(13) ? Buttons{true, true, false} : locked}};
    for (const auto& c : cases) {
        const Buttons b = buttonsOf(c.stage);
        EXPECT_EQ(b.playShown, c.expected.playShown) << "stage " << c.stage;
        EXPECT_EQ(b.adsShown, c.expected.adsShown) << "stage " << c.stage;
        // With the watch-ad button in its place the Play button is hidden, and whether it would be
        // usable is left open.
        if (c.expected.playShown) {
            EXPECT_EQ(b.playUsable, c.expected.playUsable) << "stage " << c.stage;
        }
    }
}

// Both gestures go through the input model as fingers do, so the stage's own camera control answers them.
TEST_F(StageFlowTest, ADragPansTheViewAgainstTheFingerAndAPinchZooms) {
    fromTitleToStageChoice();
    enterStage(0);
    readDialogue();
    engine::Camera& camera = *engine::Camera::main(eng);
    const engine::Vec3 start = camera.transform().position();
    play("drag 900 300 500 300\nwait 1\n");  // the finger goes left: the view moves right
    const engine::Vec3 panned = camera.transform().position();
    EXPECT_GT(panned.x, start.x + 1);
    // A sideways drag must leave the height alone; the drag below checks the same for x.
    EXPECT_NEAR(panned.y, start.y, 0.01f);
    play("drag 640 200 640 450 0.3\nwait 1\n");  // up: the view moves down
    EXPECT_LT(camera.transform().position().y, panned.y - 1);
    EXPECT_NEAR(camera.transform().position().x, panned.x, 0.01f);

    // A smaller orthographic size shows less of the world, which is closer in.
    const float size = camera.orthographicSize;
    play("pinch 640 360 2\nwait 0.5\n");  // fingers spread: closer in
    const float closer = camera.orthographicSize;
    EXPECT_LT(closer, size - 0.2f);
    play("pinch 640 360 0.3\nwait 0.5\n");
    // Compared with the size after the first pinch, not the one at the start, so the view has to
    // widen again but need not pass where it began.
    EXPECT_GT(camera.orthographicSize, closer + 0.2f);
    // The drags and pinches start at fixed screen points where an item may lie, and none of them
    // may count as a tap on it.
    EXPECT_EQ(DataManager::instance->currentPart, 0) << "a gesture took an item";
}

// Fingers reported absurdly far away or not at all numbers, straight into the input model: afterwards the
// view is finite, within its zoom limits, and the next tap still finds its item.
TEST_F(StageFlowTest, AfterGesturesOfAbsurdSizeATapStillFindsItsItem) {
    // Build number 1 is stage 0, loaded here without going through the title.
    eng.loadSceneNow(1);
    play("frames 5\n");
    readDialogue();
    auto& input = eng.service<engine::Input>();
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // `from` and `to` must have the same length; the index in them is also the finger's number.
    struct Gesture {
        std::vector<engine::Vec2> from, to;  // one finger drags, two pinch
    };
    // The sizes are picked for float arithmetic. From -3e38 to 3e38 is a distance of 6e38, beyond
    // the float maximum of about 3.4e38, so a plain subtraction gives infinity. 1e20 fits, but its
    // square, 1e40, doesn't.
    const std::vector<Gesture> gestures = {
        {{{500, 300}}, {{1e20f, 1e20f}}},
        {{{-3e38f, -3e38f}}, {{3e38f, 3e38f}}},
        {{{500, 300}, {700, 300}}, {{-3e38f, 300}, {3e38f, 300}}},
        {{{500, 300}, {700, 300}}, {{nan, 300}, {640, inf}}},
        {{{640, 360}, {700, 360}}, {{640, 360}, {-1e20f, 360}}},
    };
    for (const Gesture& g : gestures) {
        const std::vector<engine::Vec2>& to = g.to;
        // Down, move and up are separated by frames, so the game gets to see the fingers in each
        // phase before the next begins.
        for (size_t f = 0; f < to.size(); ++f) input.touchDown(int(f), g.from[f]);
        play("frames 1\n");
        for (size_t f = 0; f < to.size(); ++f) input.touchMove(int(f), to[f]);
        play("frames 3\n");
        // Lifts the finger where the input model says it is, not at `to`, so the release brings no
        // new position of its own.
        for (size_t f = 0; f < to.size(); ++f) input.touchUp(int(f), input.touch(int(f)).position);
        play("wait 2\n");
        engine::Camera& camera = *engine::Camera::main(eng);
        // Checked after each gesture, so a failure stops at the one that caused it, before the
        // next starts from a broken view.
        ASSERT_TRUE(camera.transform().position().isFinite());
        // The margin of 1e-4 allows for float rounding at the limits. A NaN size fails too, since
        // comparisons with NaN are false.
        EXPECT_GE(camera.orthographicSize, CameraController::Instance->minZoom - 1e-4f);
        EXPECT_LE(camera.orthographicSize, CameraController::Instance->maxZoom + 1e-4f);
    }
    // `tapItem` first pans from wherever the gestures left the view, so this also shows that the
    // camera can still be moved.
    tapItem("Items/anchor");
    EXPECT_FALSE(shown("Items/anchor")) << "the tap after the gestures did not take the item";
    EXPECT_NE(eng.find("Canvas/HUD/Strip/Frame/Row/Slots/anchorIcon/check"), nullptr);
}

TEST_F(StageFlowTest, AHalfDoneStageComesBackAsItWasLeft) {
    fromTitleToStageChoice();
    enterStage(0);
    readDialogue();
    const std::vector<std::string> taken = {"Items/anchor", "Items/seashell", "Items/gearA", "Items/key"};
    for (const std::string& path : taken) tapItem(path);
    const int partsTaken = DataManager::instance->currentPart;
    // Four items are taken but just one of them counts as a part, which is why the counter at the
    // end reads 1/4.
    ASSERT_EQ(partsTaken, 1);

    // Goes back through the game's own buttons; `fromTitleToStageChoice` would load the title
    // directly and skip the pause menu's way out.
    click("Canvas/HUD/PauseButton");
    click("Canvas/Panels/PauseMenu/Menu");
    wait(1.0);
    ASSERT_NE(eng.find("Canvas/StartButton"), nullptr) << "not back on the title";
    click("Canvas/StartButton");
    enterStage(0);

    EXPECT_FALSE(shown("ChatCanvas/Chat/Box")) << "the opening dialogue runs on the first entry only";
    for (const std::string& path : taken) EXPECT_FALSE(shown(path)) << path << " came back";
    // The items that were not taken must still be there, or a stage that came back empty would
    // pass the line above.
    for (const char* path : {"Items/lantern", "Items/fish", "Items/compass", "Items/gearB", "Items/chest"})
        EXPECT_TRUE(shown(path)) << path;

    const char* icons[] = {"anchorIcon", "seashellIcon", "lanternIcon", "fishIcon", "compassIcon"};
    for (int i = 0; i < 5; ++i) {
        const std::string icon = std::string("Canvas/HUD/Strip/Frame/Row/Slots/") + icons[i];
        // The first two icons belong to the anchor and the seashell, which were taken, so they
        // alone carry a check mark. The other two items taken, gearA and key, have no icon among
        // these five.
        EXPECT_EQ(eng.find(icon + "/check") != nullptr, i < 2) << icons[i];
    }
    play("frames 1\n");
    EXPECT_EQ(obj("Canvas/HUD/PartText").getComponent<engine::Text>()->text(), fmt::format("{}/4", partsTaken));
}

}  // namespace
