#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "engine/core/registry.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

class TemplateCycleTest : public testing_support::EngineTest {
protected:
    TemplateCycleTest() : EngineTest("cycle") {}
};

TEST_F(TemplateCycleTest, ATemplateThatHoldsItselfIsRefusedInsteadOfRecursingForever) {
    for (const char* path : {"Prefabs/self", "Prefabs/outer"}) {
        try {
            Assets::loadTemplate(path);
            ADD_FAILURE() << path << " loaded";
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find("contains itself"), std::string::npos) << e.what();
        }
    }
}

TEST_F(TemplateCycleTest, ASceneUsingSuchATemplateIsNotLoadedAndTheOldSceneStays) {
    Scene& before = eng.activeScene();
    EXPECT_THROW(eng.loadSceneNow(0), LoadError);
    EXPECT_EQ(&eng.activeScene(), &before);
    EXPECT_EQ(eng.find("Holder"), nullptr);
}

}  // namespace
}  // namespace engine
