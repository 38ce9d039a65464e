#pragma once
// The one way the game switches scenes: completes every running tween, then loads the new scene in the
// background behind a loading bar and lets it take over once loading reached 90 %.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/base/handle.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

class ChangeScene : public engine::Component {
public:
    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::Image> loadingBar;

    void LoadScene(int sceneId);
    void BackMenu(int sceneId);

private:
    engine::Routine loadRoutine(int sceneId);
    void setBar(float fill);
    std::shared_ptr<engine::SceneLoad> operation;
};
