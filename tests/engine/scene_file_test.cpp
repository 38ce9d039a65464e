#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/loader.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

class SceneFileTest : public testing_support::EngineTest {
protected:
    std::string write(const std::string& name, const std::string& text) {
        const std::string path = ::testing::TempDir() + name;
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(SceneFileTest, BadFilesAreRefusedWithFileObjectAndFieldAndNothingIsLeftBehind) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<std::string> mentions;
    };
    const std::vector<Case> cases = {
        {"unknown type", R"({"objects":[{"name":"A","components":[{"type":"Nope"}]}]})", {"'A'", "Nope"}},
        {"unknown field",
         R"({"objects":[{"name":"A","children":[{"name":"B","components":[{"type":"Recorder","lable":"x"}]}]}]})",
         {"'A/B'", "Recorder.lable"}},
        {"wrong value type", R"({"objects":[{"name":"A","components":[{"type":"Recorder","calls":"many"}]}]})",
         {"'A'", "Recorder.calls", "whole number", "many"}},
        {"missing object", R"({"objects":[{"name":"A","components":[{"type":"Recorder","other":"Ghost"}]}]})",
         {"'A'", "Recorder.other", "Ghost"}},
        {"missing template", R"({"objects":[{"name":"A","template":"Prefabs/none"}]})", {"'A'", "template", "Prefabs/none"}},
        {"unknown object key", R"({"objects":[{"name":"A","positon":[1,2]}]})", {"'A'", "positon"}},
        {"not json", R"({"objects":[)", {"not valid JSON"}},
        {"number beyond any type", R"({"objects":[{"name":"A","rotation":-123123e100000}]})", {"not valid JSON"}},
        {"bad event method",
         R"({"objects":[{"name":"A","components":[{"type":"Recorder"},{"type":"Recorder","label":"x"}]},
             {"name":"B","components":[{"type":"Button2"}]}]})",
         {"'B'", "Button2"}},
    };
    for (const Case& c : cases) {
        const std::string file = write(std::string("bad_") + c.what + ".json", c.text);
        Scene scene(eng, 5, "bad");
        try {
            loadSceneFile(file, scene);
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const LoadError& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find(file), std::string::npos) << msg;
            for (auto& m : c.mentions) EXPECT_NE(msg.find(m), std::string::npos) << c.what << ": " << msg;
        }
        EXPECT_TRUE(scene.roots().empty()) << c.what;
    }
}

TEST_F(SceneFileTest, AFailedLoadKeepsTheScenePlaying) {
    eng.loadSceneNow(0);
    Ref<GameObject> a(eng.find("A"));
    EXPECT_THROW(eng.loadSceneNow(7), LoadError);  // no such build number
    EXPECT_TRUE(a);
    EXPECT_EQ(eng.activeScene().buildIndex(), 0);
}

TEST_F(SceneFileTest, EventListsCallBoundMethodsWithFixedOrPassedArguments) {
    const std::string file = write("events.json", R"({"objects":[
        {"name":"T","components":[{"type":"Recorder","label":"t"}]},
        {"name":"Src","components":[{"type":"Recorder","label":"s"}],
         "children":[{"name":"Box","active":false}]}]})");
    Scene scene(eng, 9, "events");
    loadSceneFile(file, scene);
    auto* target = scene.find("T")->getComponent<testing_support::Recorder>();

    EventList list;
    Json j = Json::parse(R"([{"target":"T","method":"Add","arg":4},{"target":"T","method":"Add"},
                             {"target":"T","method":"Ping"},
                             {"target":"Src/Box","component":"GameObject","method":"SetActive","arg":true}])");
    LoadContext ctx;
    ctx.file = "inline";
    ctx.findObject = [&](std::string_view p) { return scene.find(p); };
    FieldCodec<EventList>::read(j, list, ctx);
    list.invoke(MethodArg{10});
    EXPECT_EQ(target->calls, 4 + 10 + 1);
    EXPECT_TRUE(scene.find("Src/Box")->activeSelf());
    EXPECT_EQ(FieldCodec<EventList>::write(list)[0]["arg"], 4);
}

}  // namespace
}  // namespace engine
