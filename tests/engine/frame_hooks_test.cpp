#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
namespace {

// A service made on first use from inside another service's frame work registers its own hooks then.
TEST(FrameHooksTest, HookAddedWhileHooksRunJoinsFromTheNextFrame) {
    Engine eng;
    std::vector<std::string> seen;
    bool added = false;
    for (int i = 0; i < 8; ++i)  // enough entries that adding one would move the list
        eng.addFrameStartHook(i, [&, i](Engine& e) {
            if (i == 3 && !added) {
                added = true;
                e.addFrameStartHook(-1, [&](Engine&) { seen.push_back("late"); });
            }
            if (i == 0) seen.push_back("first");
        });
    eng.step(1.0 / 60);
    eng.step(1.0 / 60);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "late", "first"}));
}

}  // namespace
}  // namespace engine
