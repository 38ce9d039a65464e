#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/input/input.h"
#include "engine/tween/tween_manager.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

std::vector<FramePhase>& ran() {
    static std::vector<FramePhase> phases;
    return phases;
}

// Notes the phase of each of its calls; destroys itself and asks for a scene on its first step.
class PhaseNoter : public Component {
public:
    void Tick() { ran().push_back(FramePhase::Timers); }
    Routine afterAFrame() {
        co_await nextFrame();
        ran().push_back(FramePhase::Routines);
    }

protected:
    void onStart() override { ran().push_back(FramePhase::Starts); }
    void onStep() override {
        ran().push_back(FramePhase::Steps);
        engine().destroy(gameObject());
        engine().loadScene(0);
    }
    void onLateStep() override { ran().push_back(FramePhase::LateSteps); }
    void onDestroy() override { ran().push_back(FramePhase::Destroy); }
};

}  // namespace
}  // namespace engine

using engine::PhaseNoter;
ENGINE_REGISTER(PhaseNoter) { type.method("Tick", &PhaseNoter::Tick); }

namespace engine {
namespace {

class FrameHooksTest : public testing_support::EngineTest {
protected:
    FrameHooksTest() { ran().clear(); }
};

// Each phase's own work (a component's calls, a routine, an invoke, a tween, posted work, the scene switch)
// and then a service's work added to it, in the order of the enum, whatever the order the work was added in.
TEST_F(FrameHooksTest, OneFrameRunsThePhasesInTheOrderOfTheEnum) {
    constexpr size_t kRun = static_cast<size_t>(FramePhase::Draw);
    for (size_t i = kRun; i-- > 0;)
        eng.addFrameWork(static_cast<FramePhase>(i), [i](Engine&) { ran().push_back(static_cast<FramePhase>(i)); });
    GameObject& object = eng.createObject("Noter");
    PhaseNoter& noter = object.addComponent<PhaseNoter>();
    noter.startRoutine(noter.afterAFrame());
    eng.invokeRepeating(noter, "Tick", 0, -1);
    float value = 0;
    eng.tweens().to(object.handle(), [&] { return value; }, [&](float v) {
        value = v;
        if (ran().empty() || ran().back() != FramePhase::Tweens) ran().push_back(FramePhase::Tweens);
    }, 1, 1);
    eng.mainThread().post([] { ran().push_back(FramePhase::PostedWork); });
    eng.onSceneLoaded = [](Scene&) { ran().push_back(FramePhase::SceneSwitch); };

    eng.step(1.0 / 60);

    std::vector<FramePhase> expected;
    for (size_t i = 0; i < kRun; ++i) {
        const auto phase = static_cast<FramePhase>(i);
        const bool servicesOnly = phase == FramePhase::Input || phase == FramePhase::Events ||
                                  phase == FramePhase::Services || phase == FramePhase::Physics;
        if (!servicesOnly) expected.push_back(phase);  // the engine's own work first
        expected.push_back(phase);
    }
    EXPECT_EQ(ran(), expected);
}

// The input of a frame is ready for the pointer events, and the input the backend hands over during the frame
// waits for the next one.
TEST_F(FrameHooksTest, InputBecomesTheFramesInputBeforeTheEventsPhase) {
    Input& input = eng.service<Input>();
    std::vector<bool> pressedAt;
    for (FramePhase phase : {FramePhase::PostedWork, FramePhase::Events, FramePhase::LateSteps})
        eng.addFrameWork(phase, [&](Engine&) { pressedAt.push_back(input.wasKeyPressed("Escape")); });
    input.pressKey("Escape");
    eng.step(1.0 / 60);
    EXPECT_EQ(pressedAt, (std::vector<bool>{false, true, true}));
}

TEST_F(FrameHooksTest, ServicesSharingAPhaseRunByTheirNamedPlaceThenInTheOrderAdded) {
    std::vector<std::string> seen;
    auto note = [&](std::string what) { return [&seen, what](Engine&) { seen.push_back(what); }; };
    eng.addFrameWork(FramePhase::Services, note("clock"), PhaseOrder::HostClock);
    eng.addFrameWork(FramePhase::Services, note("timeouts"), PhaseOrder::ServiceTimeouts);
    eng.addFrameWork(FramePhase::Services, note("second clock"), PhaseOrder::HostClock);
    eng.addFrameWork(FramePhase::Services, note("unplaced"));
    eng.step(1.0 / 60);
    EXPECT_EQ(seen, (std::vector<std::string>{"unplaced", "timeouts", "clock", "second clock"}));
}

// A service made on first use from inside another service's frame work adds its own work then.
TEST_F(FrameHooksTest, HookAddedWhileHooksRunJoinsFromTheNextFrame) {
    std::vector<std::string> seen;
    bool added = false;
    for (int i = 0; i < 8; ++i)  // enough entries that adding one would move the list
        eng.addFrameWork(
            FramePhase::Events,
            [&, i](Engine& e) {
                if (i == 3 && !added) {
                    added = true;
                    e.addFrameWork(FramePhase::Events, [&](Engine&) { seen.push_back("late"); },
                                   PhaseOrder::PointerEvents);
                }
                if (i == 0) seen.push_back("first");
            },
            PhaseOrder::ImmediateGui);
    eng.step(1.0 / 60);
    eng.step(1.0 / 60);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "late", "first"}));
}

TEST_F(FrameHooksTest, WorkAddedForALaterPhaseRunsInTheSameFrame) {
    std::vector<FramePhase> seen;
    eng.addFrameWork(FramePhase::Input, [&](Engine& e) {
        if (seen.empty()) e.addFrameWork(FramePhase::Physics, [&](Engine&) { seen.push_back(FramePhase::Physics); });
        seen.push_back(FramePhase::Input);
    });
    eng.step(1.0 / 60);
    EXPECT_EQ(seen, (std::vector<FramePhase>{FramePhase::Input, FramePhase::Physics}));
}

TEST_F(FrameHooksTest, TheDrawPhaseIsRefusedAsTheBackendsOwn) {
    EXPECT_THROW(eng.addFrameWork(FramePhase::Draw, [](Engine&) {}), std::invalid_argument);
}

}  // namespace
}  // namespace engine
