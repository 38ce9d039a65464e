/*
 * Runs the decorative parts of a scene (background layers, tilt picture, pointer light, cursor,
 * own sounds, a breathing cat, the story picture) and checks positions, sprites, volumes and clips
 * after a given number of frames. The tests feed input or change objects directly, then step
 * frames so that the components can react. The fixture replaces the audio output with one that
 * counts the clips started, which makes silence testable too.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_output.h"
#include "engine/ui/cursor.h"
#include "engine/core/object_tweens.h"
#include "engine/ui/toggle.h"
#include "game/play/AudioManager.h"
#include "game/puzzles/HiddleObj.h"
#include "game/puzzles/StoryImg.h"
#include "play/play_test_support.h"
#include "ui/ui_game_fixture.h"

namespace {

constexpr int kDecor = 1;
constexpr int kQuiet = 2;  // the own-sound components without a sound manager

// Sets the counting output after the base set-up and removes it before the base tear-down.
class DecorTest : public PlayTest {
public:
    void SetUp() override {
        PlayTest::SetUp();
        engine::Assets::setRoot(std::string(LOOKOUT_TEST_FIXTURES) + "/boss");
        engine::setAudioOutput(std::make_unique<CountingOutput>(plays));
    }
    void TearDown() override {
        // The output is installed for the whole engine and writes into plays, so it has to go
        // before the fixture and its map do.
        engine::setAudioOutput(nullptr);
        PlayTest::TearDown();
    }
    engine::Vec3 at(const char* path) { return obj(path).transform().position(); }
    // This scene has no stage controller: its main camera turns the point.
    engine::Vec2 screenAt(engine::Vec2 world) {
        const engine::Vec3 s = engine::Camera::main(eng)->worldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    std::string cursor() { return eng.service<engine::Cursor>().sprite().path(); }

    // Starts per clip path. Reading an absent path with [] adds a zero entry, so the map is a
    // proof of silence only if it was cleared and not indexed since.
    std::map<std::string, int> plays;
};

// The default tolerance suits values computed directly; callers widen it for positions that ease
// towards a target or go through the camera.
void expectNear(engine::Vec3 got, engine::Vec3 want, float eps = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

// A layer moves by the camera's shift times its own factors: Far starts at (1, 1), and a shift of
// (2, -1) with factors 0.9 and 0.8 takes it to (2.8, 0.2).
TEST_F(DecorTest, EachBackgroundLayerFollowsTheCameraByItsOwnFactors) {
    enter(kDecor);
    frames(5);
    expectNear(at("Layers/Far"), {1, 1, 0});  // a camera at rest moves nothing
    obj("Virtual Camera").transform().setPosition({2, -1, 0});
    frames(2);
    expectNear(at("Layers/Far"), {1 + 2 * 0.9f, 1 - 1 * 0.8f, 0});
    expectNear(at("Layers/Middle"), {2 * 0.5f, -1 * 0.25f, 0});
    expectNear(at("Layers/Close"), {-2, -1, 0});  // pinned across, carried up and down
    // The camera now rests, so a layer that added the shift again in later frames would drift away
    // here.
    frames(10);
    expectNear(at("Layers/Far"), {2.8f, 0.2f, 0});
}

// The lean is added to the resting place (2, 3): attitude x 0.2 gives 0.2 * 2 = 0.4 across, and y
// 0.1 gives 0.1 * 2 * 0.5 = 0.1 up.
TEST_F(DecorTest, TheTiltPictureRestsWithALevelDeviceAndLeansWithItsAttitude) {
    enter(kDecor);
    EXPECT_TRUE(input().gyroEnabled);
    frames(180);
    expectNear(at("Tilt"), {2, 3, 0}, 1e-3f);  // z settles at 0
    input().setGyroAttitude({0.2f, 0.1f, 0, 0.97f});
    frames(1);
    // After one frame the picture is under way but short of 2.4, so it eases to the new place and
    // does not jump.
    EXPECT_GT(at("Tilt").x, 2);
    EXPECT_LT(at("Tilt").x, 2.4f);
    frames(180);
    expectNear(at("Tilt"), {2 + 0.2f * 2, 3 + 0.1f * 2 * 0.5f, 0}, 1e-3f);
}

TEST_F(DecorTest, TheLightFollowsTheFirstFingerAndStaysWhenItLifts) {
    enter(kDecor);
    expectNear(at("Light"), {5, 5, 0});
    input().touchDown(0, screenAt({1, 2}));
    frames(1);
    expectNear(at("Light"), {1, 2, 0}, 1e-3f);
    input().touchMove(0, screenAt({-3, 1}));
    frames(1);
    expectNear(at("Light"), {-3, 1, 0}, 1e-3f);
    input().touchUp(0, screenAt({-3, 1}));
    frames(2);
    expectNear(at("Light"), {-3, 1, 0}, 1e-3f);
}

TEST_F(DecorTest, TheCursorShowsPressedOnTheLeftButtonAndMovingOnTheOthers) {
    enter(kDecor);
    EXPECT_EQ(cursor(), "Sprites/cursor_arrow.svg");
    EXPECT_EQ(eng.service<engine::Cursor>().hotSpot().x, 2);
    input().pressMouseButton(0);
    frames(1);
    EXPECT_EQ(cursor(), "Sprites/cursor_press.svg");
    input().releaseMouseButton(0);
    frames(1);
    EXPECT_EQ(cursor(), "Sprites/cursor_arrow.svg");
    input().pressMouseButton(1);
    frames(1);
    EXPECT_EQ(cursor(), "Sprites/cursor_move.svg");
    input().releaseMouseButton(1);
    frames(1);
    EXPECT_EQ(cursor(), "Sprites/cursor_arrow.svg");
    input().pressMouseButton(0);
    input().pressMouseButton(2);
    frames(1);
    EXPECT_EQ(cursor(), "Sprites/cursor_move.svg");  // both held: the second rule stands
    input().releaseMouseButton(2);
    frames(1);
    EXPECT_EQ(cursor(), "Sprites/cursor_arrow.svg");  // released this frame: the default, over the held left
    frames(1);
    EXPECT_EQ(cursor(), "Sprites/cursor_press.svg");
}

TEST_F(DecorTest, OwnSoundsPlayOnEveryShowingOrOnceAtTheEffectVolume) {
    enter(kDecor);
    // Set before the showings below, so the volume check at the end proves that the source took
    // over the changed value.
    AudioManager::instance->FXSource->setVolume(0.3f);  // the settings panel's effect slider moved
    for (int i = 0; i < 3; ++i)
        for (const char* path : {"Sounds/Show", "Sounds/Once", "Sounds/Say"}) {
            // The frame between hiding and showing makes these two separate events for the
            // component.
            obj(path).setActive(false);
            frames(1);
            obj(path).setActive(true);
            frames(1);
        }
    EXPECT_EQ(plays["Sounds/show.wav"], 4);  // the first showing with the scene, then three more
    EXPECT_EQ(plays["Sounds/say.wav"], 4);
    EXPECT_EQ(plays["Sounds/once.wav"], 1);
    EXPECT_FLOAT_EQ(obj("Sounds/Show").getComponent<engine::AudioSource>()->volume, 0.3f);

    // Cleared before the scene is entered, so that a sound started by its loading would fail the
    // check as well.
    plays.clear();
    enter(kQuiet);
    obj("Sounds/Show").setActive(false);
    obj("Sounds/Show").setActive(true);
    frames(2);
    EXPECT_TRUE(plays.empty());
}

TEST_F(DecorTest, TheCatBreathesWhileShownAndStopsWhenHidden) {
    enter(kDecor);
    // Both start outside the range the scale can take, about 1.965 to 2.035, so the first sample
    // replaces them.
    float low = 10, high = 0;
    for (int i = 0; i < 400; ++i) {
        frames(1);
        const float s = obj("Cat").transform().localScale().x;
        low = std::min(low, s);
        high = std::max(high, s);
    }
    EXPECT_GT(high - low, 0.005f);
    EXPECT_LE(high, 2 + 0.035f + 1e-4f);
    EXPECT_GE(low, 2 - 0.035f - 1e-4f);
    // The component sits on Hider, but the object it hides is the cat.
    obj("Hider").getComponent<HiddleObj>()->HiddleSelf();
    EXPECT_FALSE(obj("Cat").activeSelf());
    // The returned count is what is tested: zero means that hiding had already ended the shake.
    EXPECT_EQ(engine::killTweens(obj("Cat"), eng), 0);  // nothing left running
    obj("Cat").setActive(true);
    EXPECT_EQ(engine::killTweens(obj("Cat"), eng), 1);  // one fresh shake, never two
}

TEST_F(DecorTest, TheStoryPictureSwitchesMusicAndSpeed) {
    enter(kDecor);
    AudioManager& audio = *AudioManager::instance;
    EXPECT_EQ(audio.BGMSource->clip.path(), "Sounds/story.wav");  // not cleared: its opening music
    auto& story = *obj("Story").getComponent<StoryImg>();
    auto& toggle = *obj("Story/Fast").getComponent<engine::Toggle>();
    auto& animator = *obj("Story").getComponent<engine::Animator>();
    toggle.setIsOn(true);
    EXPECT_FLOAT_EQ(animator.speed, 3);
    toggle.setIsOn(false);
    EXPECT_FLOAT_EQ(animator.speed, 1);
    story.PlayEndBGM();
    EXPECT_EQ(audio.BGMSource->clip.path(), "Sounds/ending.wav");
    story.RetuenSceneBGM();
    EXPECT_EQ(audio.BGMSource->clip.path(), "Sounds/open.wav");
    // The path alone would also match a clip that was set but not started.
    EXPECT_TRUE(audio.BGMSource->isPlaying());
}

}  // namespace
