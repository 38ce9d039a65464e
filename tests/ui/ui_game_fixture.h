#pragma once
// A stage scene (stage number 3) with the panel registry, the target strip, the dialogue launcher and the
// sound managers, over the fixture folder ui-game; every sound that reaches the output is counted by clip.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "game/state/DataManager.h"
#include "game/state/SaveFileJson.h"
#include "game/ui/UIManager.h"
#include "state/save_test_support.h"
#include "support/recorder.h"

class CountingOutput : public engine::AudioOutput {
public:
    explicit CountingOutput(std::map<std::string, int>& plays) : plays_(plays) {}
    void play(uint32_t, const engine::AudioClip& clip, float, bool) override { ++plays_[clip.path()]; }
    void playOneShot(uint32_t, const engine::AudioClip& clip, float) override { ++plays_[clip.path()]; }
    void stop(uint32_t) override {}
    void setVolume(uint32_t, float) override {}

private:
    std::map<std::string, int>& plays_;
};

class UiGameTest : public SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        engine::Assets::setRoot(std::string(LOOKOUT_TEST_FIXTURES) + "/ui-game");
        engine::setAudioOutput(std::make_unique<CountingOutput>(plays));
        testing_support::journal().clear();
    }
    void TearDown() override {
        engine::setAudioOutput(nullptr);
        engine::Assets::setRoot(LOOKOUT_ASSET_DIR);
        SaveFolderTest::TearDown();
    }
    // A first-run root record shaped by the caller, written as the save file the scene starts from.
    void saveWith(const std::function<void(DataList&)>& shape) {
        DataSaveManager m;
        m.InitStageDataList();
        shape(m.stageData);
        putSave(saveFileText(m.stageData));
    }
    void enter() {
        eng.loadSceneNow(0);
        eng.step(1.0 / 60);
    }
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) eng.step(dt);
    }
    engine::GameObject& obj(const std::string& path) { return *eng.find(path); }
    UIManager& ui() { return *UIManager::Instance; }
    DataManager& live() { return *DataManager::instance; }
    int openSounds() { return plays["Sounds/open.wav"]; }
    int clickSounds() { return plays["Sounds/click.wav"]; }

    std::map<std::string, int> plays;
    engine::Engine eng;
};
