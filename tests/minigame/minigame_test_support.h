#pragma once
// The dog stage's run in a small scene (tests/fixtures/minigame): the controller with its labels and looks,
// sixteen show points, 22 normal dog templates, a gold one at 22 and a metal one at 23, a stage-title
// banner, the stage controller and a fresh data folder.
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "game/minigame/Click_NaughtyDog.h"
#include "game/minigame/MiniGame_findDog.h"
#include "game/play/GameManager.h"
#include "game/ui/StageTitle.h"
#include "state/save_test_support.h"

class DogRunTest : public SaveFolderTest {
public:
    void SetUp() override {
        SaveFolderTest::SetUp();
        engine::Assets::setRoot(std::string(LOOKOUT_TEST_FIXTURES) + "/minigame");
        eng.random().seed(7);
        eng.loadSceneNow(0);
        eng.step(kFrame);
    }
    void TearDown() override {
        engine::Assets::setRoot(LOOKOUT_ASSET_DIR);
        SaveFolderTest::TearDown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng.step(kFrame);
    }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    MiniGame_findDog& game() { return *MiniGame_findDog::instance; }
    engine::GameObject& obj(const std::string& path) {
        engine::GameObject* o = eng.find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    std::string label(const std::string& path) { return obj(path).getComponent<engine::Text>()->text(); }
    void closeBanner() { obj("Canvas/HUD/Banner").getComponent<StageTitle>()->CloseThisUI(); }
    std::vector<Click_NaughtyDog*> dogs() {
        std::vector<Click_NaughtyDog*> out;
        for (engine::GameObject* o : eng.findAllWithTag("dog")) out.push_back(o->getComponent<Click_NaughtyDog>());
        return out;
    }
    // A copy of a dog template at the point, shown as the spawner shows one.
    Click_NaughtyDog& placeDog(const std::string& templ, engine::Vec3 at = {0, 0, 0}) {
        engine::GameObject& root = eng.instantiate(*engine::Assets::loadTemplate("Prefabs/Dogs/" + templ));
        root.transform().setPosition(at);
        root.setActive(true);
        ++game().currentDogNum;
        return *root.transform().child(0)->gameObject().getComponent<Click_NaughtyDog>();
    }
    // A touch on the dog through the stage controller's tap.
    void tapDog(Click_NaughtyDog& dog) {
        const engine::Vec3 w = dog.transform().position();
        const engine::Vec3 s = GameManager::Instance->mainCamera->worldToScreenPoint(w);
        engine::Input& in = eng.service<engine::Input>();
        in.touchDown(0, {s.x, s.y});
        eng.step(kFrame);
        in.touchUp(0, {s.x, s.y});
        eng.step(kFrame);
    }

    static constexpr double kFrame = 1.0 / 60;
    engine::Engine eng;
};
