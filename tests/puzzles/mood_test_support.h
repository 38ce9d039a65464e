#pragma once
// Small stages under tests/fixtures/mood whose look is changed by one object each: the lamp (build 0, stage 5),
// the sun and moon (1, stage 11), the weather (2, stage 3) and the repair picture (3, stage 7).
#include <string>

#include "engine/anim/animator.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "play/play_test_support.h"

class MoodTest : public PlayTest {
public:
    enum Build { kLamp = 0, kSunMoon = 1, kWeather = 2, kRepair = 3 };

    void SetUp() override {
        PlayTest::SetUp();
        engine::Assets::setRoot(std::string(LOOKOUT_TEST_FIXTURES) + "/mood");
    }
    // Leaves the stage and comes back to it, keeping the save file.
    void reenter(int build) {
        eng.loadSceneNow(build);
        eng.step(kFrame);
    }
    std::string profile() { return obj("Look").getComponent<engine::PostProcessVolume>()->profile.path(); }
    std::string stateOf(const std::string& path) { return obj(path).getComponent<engine::Animator>()->currentState(); }
    std::string spriteOf(const std::string& path) {
        return obj(path).getComponent<engine::SpriteRenderer>()->sprite.path();
    }
    std::string imageOf(const std::string& path) { return obj(path).getComponent<engine::Image>()->sprite.path(); }
    bool shown(const std::string& path) { return obj(path).activeInHierarchy(); }
    // Past the tap-shake of the last tap, so the next one shakes too.
    void settle() { frames(20); }
    void take(const std::string& path) {
        tap(path);
        settle();
    }
};
