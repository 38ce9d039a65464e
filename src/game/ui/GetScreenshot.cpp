/*
 * Polls the input service in each step and leaves the capture itself to the application service.
 */
#include "game/ui/GetScreenshot.h"

#include "engine/core/registry.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"

void GetScreenshot::onStep() {
    if (engine().service<engine::Input>().wasKeyPressed("H"))
        engine().service<engine::Application>().captureScreenshot("sc.png");
}

ENGINE_REGISTER(GetScreenshot) {}
