#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "support/recorder.h"

namespace testing_support {

// An engine over one of the fixture asset folders under tests/fixtures, with an empty journal.
class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(const std::string& fixtureFolder = "core") {
        engine::Assets::setRoot(std::string(LOOKOUT_TEST_FIXTURES) + "/" + fixtureFolder);
        journal().clear();
    }
    ~EngineTest() override { engine::Assets::setRoot(LOOKOUT_ASSET_DIR); }
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) eng.step(dt);
    }
    engine::Engine eng;
};

}  // namespace testing_support
