/*
 * Gives UI tests an engine, its input and event system, and helpers that queue a touch and run a
 * frame so it is handled before the caller goes on.
 */
#pragma once
// An engine over tests/fixtures/ui on a 1000 x 500 screen (centre (500, 250)), with pointer helpers.
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "support/engine_fixture.h"

namespace testing_support {

class UiTest : public EngineTest {
protected:
    UiTest() : EngineTest("ui"), input(eng.service<engine::Input>()), events(eng.service<engine::EventSystem>()) {
        input.setScreen({1000, 500, 0});
    }
    // Runs a frame and then empties the journal, so whatever loading writes there stays out of a
    // test's expectations.
    void load(int scene) {
        eng.loadSceneNow(scene);
        frames(1);
        journal().clear();
    }
    template <class T>
    T& get(const char* path) {
        engine::GameObject* o = eng.find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->getComponent<T>();
    }
    void press(int finger, engine::Vec2 at) {
        input.touchDown(finger, at);
        frames(1);
    }
    void release(int finger, engine::Vec2 at) {
        input.touchUp(finger, at);
        frames(1);
    }
    // Takes two frames, one for the down and one for the up, and leaves the finger lifted.
    void tap(engine::Vec2 at, int finger = 0) {
        press(finger, at);
        release(finger, at);
    }
    engine::Input& input;
    engine::EventSystem& events;
};

}  // namespace testing_support
