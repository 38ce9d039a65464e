#pragma once
// The one way the game switches scenes: completes every running tween, then loads the new scene behind a
// loading bar, which fills once the scene is ready; the scene takes over 0.1 s after that.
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

    // The loading screen's pictures are made ahead, so that it is on the screen in the frame after the tap
    // that starts a load, not once they are rasterised.
    void PrepareLoadingScreen();
    void LoadScene(int sceneId);
    void BackMenu(int sceneId);

private:
    engine::Routine loadRoutine(int sceneId);
    void setBar(float fill);
    std::shared_ptr<engine::SceneLoad> operation;
};
