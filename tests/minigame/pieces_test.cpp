// The dog stage's scene pieces (sheep, the timed show list, the music-style switch) and the stage-title
// banner and hover frame that every stage uses.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "game/minigame/ShowHide.h"
#include "game/minigame/Stage10_forSheep.h"
#include "game/puzzles/ActionObj_ChangeBGMForDogStage.h"
#include "game/state/SceneData.h"
#include "game/ui/ShowPickFrame.h"
#include "minigame/minigame_test_support.h"

namespace {

// Passing false for active lets a test place the object and add its components before it is first
// shown.
engine::GameObject& child(engine::Engine& eng, const std::string& name, bool active = true) {
    engine::GameObject& o = eng.createObject(name);
    o.setActive(active);
    return o;
}

}  // namespace

TEST_F(DogRunTest, ShowHideShowsOneObjectPerIntervalFromTheRunsStart) {
    engine::GameObject& holder = child(eng, "Shower");
    auto& shower = holder.addComponent<ShowHide>();
    shower.activationInterval = 0.2f;
    shower.specialActivationInterval = 0.1f;
    std::vector<engine::GameObject*> objs;
    for (int i = 0; i < 4; ++i) {
        objs.push_back(&child(eng, "Shown" + std::to_string(i), false));
        shower.objectsToActivate.emplace_back(objs.back());
    }
    auto shownCount = [&] {
        int n = 0;
        for (auto* o : objs) n += o->activeSelf();
        return n;
    };
    // Fifteen times the 0.2 s interval, so an object shown here would mean that the list does not
    // wait for the run.
    seconds(3);
    EXPECT_EQ(shownCount(), 0) << "nothing before the banner closes";
    closeBanner();
    // Rounds to 13 frames, about 0.217 s: one interval has passed, but not a second one.
    seconds(0.21);
    EXPECT_EQ(shownCount(), 1);
    eng.step(5.0);  // a long frame (a third of a second at most) shows one object only
    EXPECT_EQ(shownCount(), 2);
    // Party time is on for a single frame, just long enough for the list to notice it.
    game().isSpecialTime = true;
    frames(1);
    game().isSpecialTime = false;
    // With the party frame this makes ten frames, about 0.167 s: past the special 0.1 s but short
    // of the usual 0.2 s, so a third object can't come from the usual interval.
    seconds(0.15);
    EXPECT_EQ(shownCount(), 3) << "the special interval stays after party time";
    seconds(5);
    EXPECT_EQ(shownCount(), 4);
}

TEST_F(DogRunTest, ASheepHopsWhenShownAndTurnsOnEveryPartyJump) {
    engine::GameObject& sheep = child(eng, "Sheep", false);
    sheep.transform().setPosition({0, -4, 0});
    sheep.addComponent<Stage10_forSheep>();
    // Shown only after its position and component are set, since the hop begins on showing and has
    // to return to y = -4.
    sheep.setActive(true);
    frames(9);
    EXPECT_GT(sheep.transform().position().y, -4.0f) << "the hop goes up first";
    EXPECT_GT(sheep.transform().localScale().y, 1.0f);
    seconds(1);
    EXPECT_NEAR(sheep.transform().position().y, -4.0f, 1e-4);
    EXPECT_NEAR(sheep.transform().localScale().y, 1.0f, 1e-4);

    game().isSpecialTime = true;
    std::vector<float> facings;
    float last = 0;
    for (int f = 0; f < 60 * 7; ++f) {
        frames(1);
        const float x = sheep.transform().localScale().x;
        // Notes a facing only when the x scale is exactly 1 or -1 and differs from the last one
        // noted, so the widths in the middle of a turn are skipped. Starting last at 0 makes the
        // first facing count.
        if ((x == 1.0f || x == -1.0f) && x != last) facings.push_back(x);
        if (x == 1.0f || x == -1.0f) last = x;
    }
    // Stops the test here if there are fewer than three facings, as the lines below index them.
    ASSERT_GE(facings.size(), 3u);
    EXPECT_EQ(facings[0], 1.0f);
    EXPECT_EQ(facings[1], -1.0f);
    EXPECT_EQ(facings[2], 1.0f);
}

TEST_F(DogRunTest, TheMusicStyleSwitchPlaysTheChangedPairInAndOutOfPartyTime) {
    engine::GameObject& o = child(eng, "Radio");
    o.addComponent<engine::SpriteRenderer>();
    auto& sw = o.addComponent<ActionObj_ChangeBGMForDogStage>();
    // The two clips are crossed between the pairs: the changed style has click for the stage and
    // open for the party, the default style the reverse. In either phase the clip path therefore
    // tells which style is playing.
    sw.BGMChangeSource = engine::AssetRef<engine::AudioClip>("Sounds/click.wav");
    sw.SpecialBGMChangeSource = engine::AssetRef<engine::AudioClip>("Sounds/open.wav");
    sw.BGMDefaultSource = engine::AssetRef<engine::AudioClip>("Sounds/open.wav");
    sw.SpecialBGMDefaultSource = engine::AssetRef<engine::AudioClip>("Sounds/click.wav");
    // A reference to the source's clip, not a copy, so each later check reads what is set at that
    // moment.
    const auto& music = obj("Managers/Music").getComponent<engine::AudioSource>()->clip;
    closeBanner();
    frames(1);

    game().tempInSpecialCombo = game().inSpecialTimeNum;
    frames(1);
    ASSERT_TRUE(game().isSpecialTime);
    sw.ClickChangeMusicStyle();
    EXPECT_TRUE(sw.isDone);
    EXPECT_EQ(music.path(), "Sounds/open.wav") << "the changed style's party clip at once";
    seconds(game().specialTimeDuration + 0.1);
    ASSERT_FALSE(game().isSpecialTime);
    EXPECT_EQ(music.path(), "Sounds/click.wav") << "the changed style's stage clip after party time";

    sw.ClickChangeMusicStyle();
    EXPECT_FALSE(sw.isDone);
    EXPECT_EQ(music.path(), "Sounds/open.wav") << "back to the stage's own music";
}

TEST_F(DogRunTest, TheBannerStartsTheRunOnlyInTheDogStage) {
    // Any stage but the dog stage: the banner still closes, but the run stays paused with its
    // clock at 0.
    SceneData::instance->index = 4;
    closeBanner();
    frames(5);
    EXPECT_FALSE(obj("Canvas/HUD/Banner").activeSelf());
    EXPECT_TRUE(game().isPause);
    EXPECT_EQ(game().currentTime, 0);
}

TEST_F(DogRunTest, TheHoverFrameFollowsThePointerAndThePressShrinksTheButton) {
    engine::GameObject& button = child(eng, "Button");
    button.addComponent<engine::RectTransform>();
    auto& frame = button.addComponent<ShowPickFrame>();
    engine::GameObject& pick = child(eng, "Frame", false);
    frame.pickImg = engine::Ref<engine::GameObject>(&pick);
    frames(1);
    const engine::PointerEventData e;
    frame.onPointerEnter(e);
    EXPECT_TRUE(pick.activeSelf());
    frame.onPointerDown(e);
    EXPECT_EQ(button.transform().localScale(), (engine::Vec3{0.95f, 0.95f, 1}));
    frame.onPointerExit(e);
    EXPECT_FALSE(pick.activeSelf());
    EXPECT_EQ(button.transform().localScale().x, 0.95f) << "leaving keeps the press";
    // Stands for another change of scale during the press. Release must set the scale to 1
    // outright: dividing by 0.95 would leave about 1.26.
    button.transform().setLocalScale({1.2f, 1.2f, 1});
    frame.onPointerUp(e);
    EXPECT_EQ(button.transform().localScale(), (engine::Vec3{1, 1, 1}));
}
