/*
 * Loads templates and scenes that must be refused, and checks the error text and what is left
 * behind. The tests go from a template alone, through an engine scene that fails to load, to a
 * scene file written on the spot whose component field names the template. That last one loads
 * into a scene of its own, not the active one.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/loader.h"
#include "engine/core/registry.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

class TemplateCycleTest : public testing_support::EngineTest {
protected:
    TemplateCycleTest() : EngineTest("cycle") {}
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // A folder of the test's own: the suite runs tests side by side.
    const std::filesystem::path dir_ = testing_support::makeTempDir("template_cycle");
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
    // Kept as a reference so that comparing addresses later shows the same scene object is still
    // active.
    Scene& before = eng.activeScene();
    EXPECT_THROW(eng.loadSceneNow(0), LoadError);
    EXPECT_EQ(&eng.activeScene(), &before);
    EXPECT_EQ(eng.find("Holder"), nullptr);
}

TEST_F(TemplateCycleTest, ABrokenTemplateNamedByAFieldRefusesTheSceneNamingThatField) {
    struct Case {
        const char* templ;
        const char* mention;  // nullptr: the scene loads
    };
    // The wrongtype case expects two field names in one message: Recorder.spawn, where the scene
    // names the template, and Recorder.calls as the reason. The plain case shows that the field
    // itself is accepted.
    for (const Case& c : {Case{"Prefabs/self", "contains itself"}, Case{"Prefabs/wrongtype", "Recorder.calls"},
                          Case{"Prefabs/plain", nullptr}}) {
        SCOPED_TRACE(c.templ);
        const std::string file = (dir_ / "spawner.json").string();
        // The stream is a temporary, closed at the end of this statement, so the file is fully
        // written before loadSceneFile reads it.
        std::ofstream(file) << R"({"objects":[{"name":"Spawner","components":[{"type":"Recorder","spawn":")" << c.templ
                            << R"("}]}]})";
        Scene scene(eng, 3, "spawner");
        try {
            loadSceneFile(file, scene);
            EXPECT_EQ(c.mention, nullptr) << "loaded";
        } catch (const LoadError& e) {
            ASSERT_NE(c.mention, nullptr) << e.what();
            const std::string msg = e.what();
            EXPECT_NE(msg.find(file + ": object 'Spawner': field 'Recorder.spawn'"), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.mention), std::string::npos) << msg;
        }
    }
}

}  // namespace
}  // namespace engine
