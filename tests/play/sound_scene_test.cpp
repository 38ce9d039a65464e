#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "engine/core/object_tweens.h"
#include "engine/ui/image.h"
#include "game/play/AudioManager.h"
#include "game/play/ChangeScene.h"
#include "play/play_test_support.h"

namespace {

engine::AssetRef<engine::AudioClip> clip(const char* path) { return engine::AssetRef<engine::AudioClip>(path); }

TEST_F(PlayTest, SoundChannelsTakeTheSavedVolumesAndCutOnlyTheirOwnSound) {
    enter();
    AudioManager& a = *AudioManager::instance;
    EXPECT_FLOAT_EQ(a.BGMSource->volume, 0.8f);
    EXPECT_FLOAT_EQ(a.FXSource->volume, 0.5f);
    EXPECT_FLOAT_EQ(a.FXOpenUISource->volume, 0.5f);
    EXPECT_FLOAT_EQ(a.EAXSource->volume, 0.5f);
    EXPECT_TRUE(a.BGMSource->isPlaying());
    EXPECT_FALSE(a.EAXSource->isPlaying());  // no ambience clip in this scene

    a.PlayFX(clip("Sounds/open.wav"));
    a.PlayOpenUIFX(clip("Sounds/click.wav"));
    EXPECT_TRUE(a.FXSource->isPlaying());  // the panel channel does not cut the effect channel
    EXPECT_TRUE(a.FXOpenUISource->isPlaying());
}

TEST_F(PlayTest, MusicToggleTwiceReturnsToTheMainMusic) {
    enter();
    AudioManager& a = *AudioManager::instance;
    a.PlayBGMForChange();
    EXPECT_EQ(a.BGMSource->clip.path(), "Sounds/click.wav");
    a.PlayBGMForChange();
    EXPECT_EQ(a.BGMSource->clip.path(), "Sounds/open.wav");
    EXPECT_TRUE(a.BGMSource->isPlaying());
}

TEST_F(PlayTest, SceneSwitchFillsTheBarCompletesTweensAndKeepsOneGlobalObject) {
    enter(1);  // the title
    engine::GameObject& global = obj("Global");
    auto* change = obj("Switcher").getComponent<ChangeScene>();
    auto* bar = obj("Loading/Bar").getComponent<engine::Image>();
    engine::GameObject& mover = eng.createObject("Mover");
    engine::tweenMove(mover, {5, 0, 0}, 10);
    frames(1);
    change->LoadScene(1);
    EXPECT_EQ(mover.transform().position().x, 5.0f);  // completed before the load began
    EXPECT_TRUE(obj("Loading").activeSelf());
    // The bar is empty until the scene is ready (read at the end of the frame the load was asked in), then
    // full; the scene changes 0.1 s of scaled time after it was ready, a frame less after the bar filled.
    engine::GameObject* oldSwitcher = &obj("Switcher");
    std::vector<float> fills{bar->fillAmount()};
    double fullAt = -1;
    while (eng.find("Switcher") == oldSwitcher && fills.size() < 60) {
        eng.step(kFrame);
        if (eng.find("Switcher") != oldSwitcher) break;
        if (fills.back() != bar->fillAmount()) fills.push_back(bar->fillAmount());
        if (fullAt < 0 && bar->fillAmount() == 1.0f) fullAt = eng.time().time;
    }
    EXPECT_EQ(fills, (std::vector<float>{0.0f, 1.0f}));
    ASSERT_GE(fullAt, 0);
    EXPECT_NEAR(eng.time().time - fullAt, 0.1 - kFrame, 0.5 * kFrame);
    EXPECT_NE(eng.find("Switcher"), oldSwitcher);
    frames(1);
    EXPECT_EQ(eng.findAllWithTag("Global").size(), 1u);
    EXPECT_EQ(eng.findWithTag("Global"), &global);
    EXPECT_TRUE(eng.service<engine::Application>().neverSleep);
    EXPECT_EQ(eng.service<engine::Application>().targetFrameRate, 60);
}

}  // namespace
