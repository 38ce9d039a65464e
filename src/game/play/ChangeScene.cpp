#include "game/play/ChangeScene.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/base/log.h"
#include "engine/tween/tween_manager.h"

void ChangeScene::PrepareLoadingScreen() {
    if (loading && loading->scene()) loading->scene()->showSoon(*loading);
}

void ChangeScene::LoadScene(int sceneId) {
    engine().tweens().completeAll();
    startRoutine(loadRoutine(sceneId));
}

void ChangeScene::BackMenu(int sceneId) { LoadScene(sceneId); }

void ChangeScene::setBar(float fill) {
    if (loadingBar) loadingBar->setFillAmount(fill);
}

engine::Routine ChangeScene::loadRoutine(int sceneId) {
    if (loading) loading->setActive(true);
    setBar(0);
    operation = engine().loadSceneAsync(sceneId);
    // The full bar stays a moment before the new scene takes over. The engine counts that moment from when
    // the scene is ready and switches at the start of a frame, so the first frame of the new scene is drawn
    // as soon as the moment is over and shows the scene already started.
    operation->showAfter = 0.1;
    // A held-back load stops at 0.9, so the bar reaches full only once the scene is ready.
    while (operation->progress < 0.9f && !operation->failed) {
        setBar(std::clamp(operation->progress / 0.9f, 0.0f, 1.0f));
        co_await engine::nextFrame();
    }
    if (operation->failed) {
        // The engine already logged why; the current scene stays.
        if (loading) loading->setActive(false);
        co_return;
    }
    setBar(1);
}

ENGINE_REGISTER(ChangeScene) {
    type.field("loading", &ChangeScene::loading)
        .field("loadingBar", &ChangeScene::loadingBar)
        .method("LoadScene", &ChangeScene::LoadScene)
        .method("BackMenu", &ChangeScene::BackMenu);
}
