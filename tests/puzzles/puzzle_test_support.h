#pragma once
// The puzzle scene under tests/fixtures/puzzles: one of each puzzle object, driven by injected touches.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/play/AudioManager.h"
#include "game/play/Click_HaveTips.h"
#include "game/puzzles/Click_ActionObject.h"
#include "play/play_test_support.h"

class PuzzleTest : public PlayTest {
public:
    void SetUp() override {
        PlayTest::SetUp();
        engine::Assets::setRoot(std::string(LOOKOUT_TEST_FIXTURES) + "/puzzles");
    }
    // The stage again with the save as it is.
    void reenter() {
        eng.loadSceneNow(0);
        eng.step(kFrame);
    }
    // Taps, then lets the shake and the tip cool-down run out so that the next tap is a fresh one.
    void tapAndSettle(const std::string& path) {
        tap(path);
        frames(200);
    }
    template <class T = Click_ActionObject>
    T& comp(const std::string& path) {
        T* c = obj(path).getComponent<T>();
        if (!c) throw std::runtime_error("no such component on " + path);
        return *c;
    }
    std::string picture(const std::string& path) { return comp<engine::SpriteRenderer>(path).sprite.path(); }
    bool shown(const std::string& path) { return obj(path).activeSelf(); }
    std::string counterText() { return obj("HUD/Counter/label").getComponent<engine::Text>()->text(); }
    std::string music() { return AudioManager::instance->BGMSource->clip.path(); }
    bool effectPlaying() { return AudioManager::instance->FXSource->isPlaying(); }

    static constexpr const char* kRing = "Sprites/Play/ring.svg";
    static constexpr const char* kStar = "Sprites/Play/star.svg";
    static constexpr const char* kPics[4] = {"Sprites/Play/gear.svg", "Sprites/Play/paw.svg", "Sprites/Play/sun.svg",
                                             "Sprites/Play/sparkle.svg"};
};
