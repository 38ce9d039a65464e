/*
 * Writes small scene files into a temporary folder and loads them, checking both what a good file
 * builds and how a bad one is refused. A refusal is a LoadError whose text names the file and the
 * offending part, and it must leave the scene without objects. Missing pictures and sounds are
 * milder: they are logged and the scene still loads. The last test reads an event list from JSON
 * against a loaded scene, invokes it and writes it back.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "engine/base/json_text.h"
#include "engine/core/assets.h"
#include "engine/core/codecs.h"
#include "engine/core/loader.h"
#include "engine/physics/log_capture.h"
#include "engine/storage/text_file.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

class SceneFileTest : public testing_support::EngineTest {
protected:
    // The stream is a temporary, so it is flushed and closed at the end of its statement and the
    // file is complete before the path is returned.
    std::string write(const std::string& name, const std::string& text) {
        const std::string path = (dir_ / name).string();
        std::ofstream(path) << text;
        return path;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // A folder of the test's own: the suite runs tests side by side.
    const std::filesystem::path dir_ = testing_support::makeTempDir("scene_file");
};

// Objects nested `levels` generations deep through "children".
std::string childrenChain(int levels) {
    // One level gives {"objects":[{"name":"A","children":[{"name":"Leaf"}]}]}. Each level adds an
    // object and a list, so the JSON nests about twice as deep as the generations, and both loops
    // must run equally often to keep the brackets balanced.
    std::string text;
    for (int i = 0; i < levels; ++i) text += R"({"name":"A","children":[)";
    text += R"({"name":"Leaf"})";
    for (int i = 0; i < levels; ++i) text += "]}";
    return R"({"objects":[)" + text + "]}";
}

TEST_F(SceneFileTest, BadFilesAreRefusedWithFileObjectAndFieldAndNothingIsLeftBehind) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> mentions;
    };
    // Two depth limits are told apart: 2,000 generations nest about 4,000 JSON levels and hit the
    // general one, while 80 nest only about 160 and reach the limit of 64 on children. 4294967297
    // is 2^32 + 1, which would turn into a plausible 1 if cut to 32 bits, and 1e39 lies above the
    // largest float, about 3.4e38. The keys "lable" and "positon" must stay misspelt, since the
    // rows expect them to be refused as unknown.
    const std::vector<Case> cases = {
        {"a value nested 100,000 lists deep",
         R"({"objects":[{"name":"A","components":[{"type":"Recorder","label":)" + std::string(100000, '[') +
             std::string(100000, ']') + "}]}]}",
         {"nested deeper than"}},
        {"children nested 2,000 deep", childrenChain(2000), {"nested deeper than"}},
        {"children nested 80 deep", childrenChain(80), {"children nested deeper than 64"}},
        {"a repeated key", R"({"objects":[{"name":"A","layer":1,"layer":2}]})", {"\"layer\" appears twice"}},
        {"a whole number beyond int", R"({"objects":[{"name":"A","layer":4294967297}]})",
         {"'A'", "'layer'", "4294967297", "2147483647"}},
        {"a whole number below int", R"({"objects":[{"name":"A","layer":-2147483649}]})",
         {"'A'", "'layer'", "-2147483649"}},
        {"a method argument beyond int",
         R"({"objects":[{"name":"A","components":[{"type":"Button","onClick":[{"target":"A","method":"Add","arg":4294967297}]},
             {"type":"Recorder"}]}]})",
         {"'A'", "4294967297"}},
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
        // Numbers a content file may not hold: beyond a float, beyond the world, a mirrored scale, a
        // negative or absurd timing.
        {"a position beyond a float", R"({"objects":[{"name":"A","position":[1e39, 0]}]})", {"'A'", "'position'"}},
        {"a position beyond the world", R"({"objects":[{"name":"A","position":[0, -200000]}]})",
         {"'A'", "'position'", "coordinates within"}},
        {"a negative scale", R"({"objects":[{"name":"A","scale":[-1, 1]}]})", {"'A'", "'scale'", "a scale from 0"}},
        {"a scale beyond a float", R"({"objects":[{"name":"A","scale":[1, 1e39]}]})", {"'A'", "'scale'"}},
        {"a negative duration",
         R"({"objects":[{"name":"A","components":[{"type":"ParticleSystem","duration":-1}]}]})",
         {"'A'", "duration", "seconds from 0 to 3600"}},
        {"an absurd lifetime",
         R"({"objects":[{"name":"A","components":[{"type":"ParticleSystem","lifetime":1e9}]}]})",
         {"'A'", "lifetime", "seconds from 0 to 3600"}},
        {"bad event method",
         R"({"objects":[{"name":"A","components":[{"type":"Recorder"},{"type":"Recorder","label":"x"}]},
             {"name":"B","components":[{"type":"Button2"}]}]})",
         {"'B'", "Button2"}},
    };
    for (const Case& c : cases) {
        // The row's name becomes part of the file name, so it must not contain a slash.
        const std::string file = write(std::string("bad_") + c.what + ".json", c.text);
        SCOPED_TRACE(c.what);
        // A new scene for each row, so objects left by one row cannot be mistaken for another's.
        Scene scene(eng, 5, "bad");
        try {
            loadSceneFile(file, scene);
            // Records the failure without throwing, so the remaining rows still run. An exception
            // of another type is not caught below and fails the whole test.
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const LoadError& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find(file), std::string::npos) << msg;
            for (auto& m : c.mentions) EXPECT_NE(msg.find(m), std::string::npos) << c.what << ": " << msg;
        }
        // Holds also when the error comes late, as with an unknown component type on an object
        // whose name was already valid.
        EXPECT_TRUE(scene.roots().empty()) << c.what;
    }
}

TEST_F(SceneFileTest, OnlyRegularFilesUpToTheSizeLimitAreRead) {
    const std::string fifo = (dir_ / "scene_fifo.json").string();
    std::filesystem::remove(fifo);
    // A pipe without a writer blocks a plain open for reading, so the loader has to look at the
    // file type first; otherwise this test would hang instead of failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Padding after a valid scene: only the size is wrong.
    const std::string big = write("scene_big.json", R"({"objects":[]})" + std::string(kMaxTextFileBytes, ' '));
    // Both pairs must deduce to the same type, a string and a C string, or the braced list would
    // not compile.
    for (const auto& [file, mention] : {std::pair{fifo, "not a regular file"}, std::pair{big, "16 MB"}}) {
        Scene scene(eng, 5, "bad");
        try {
            loadSceneFile(file, scene);
            ADD_FAILURE() << file << ": loaded";
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(mention), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove(fifo);
    std::filesystem::remove(big);
}

TEST_F(SceneFileTest, AMissingPictureOrSoundIsReportedOnceAtLoadWithItsObjectAndField) {
    const std::string file = write("missing_assets.json", R"({"objects":[{"name":"A","children":[
        {"name":"Pic","components":[{"type":"SpriteRenderer","sprite":"Sprites/none.svg"}]},
        {"name":"Snd","components":[{"type":"AudioSource","clip":"Sounds/none.wav"}]}]}]})");
    // Has to exist before the load, because it receives only lines logged during its lifetime.
    testing_support::LogCapture log;
    Scene scene(eng, 9, "missing");
    loadSceneFile(file, scene);  // a missing picture or sound does not refuse the scene
    EXPECT_NE(scene.find("A/Pic"), nullptr);
    const std::string text = log.text();
    for (const char* part : {"object 'A/Pic': field 'SpriteRenderer.sprite': 'Sprites/none.svg' is missing",
                             "object 'A/Snd': field 'AudioSource.clip': 'Sounds/none.wav' is missing"}) {
        EXPECT_NE(text.find(file + ": " + part), std::string::npos) << text;
    }
    // One line for each missing file and nothing else: a repeated report or any other message from
    // the load would raise the count.
    EXPECT_EQ(log.lines(), 2) << text;
}

TEST_F(SceneFileTest, AFailedLoadKeepsTheScenePlaying) {
    eng.loadSceneNow(0);
    // Held across the failed load to show that the old scene's objects were not destroyed before
    // the new scene was known to exist.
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
    // The first entry carries a fixed argument, the second takes the one passed to invoke(), and
    // Ping needs none. The last addresses the object itself through "GameObject" and not one of
    // its components.
    Json j = Json::parse(R"([{"target":"T","method":"Add","arg":4},{"target":"T","method":"Add"},
                             {"target":"T","method":"Ping"},
                             {"target":"Src/Box","component":"GameObject","method":"SetActive","arg":true}])");
    LoadContext ctx;
    ctx.file = "inline";
    // Targets are stored as paths, so reading the list needs a lookup; this one searches the scene
    // loaded above and also finds the inactive Box.
    ctx.findObject = [&](std::string_view p) { return scene.find(p); };
    FieldCodec<EventList>::read(j, list, ctx);
    list.invoke(MethodArg{10});
    // The fixed 4 wins over the passed 10 in the first entry, the second adds the 10, and Ping
    // adds 1, which makes 15.
    EXPECT_EQ(target->calls, 4 + 10 + 1);
    EXPECT_TRUE(scene.find("Src/Box")->activeSelf());
    // Writing the list back keeps the fixed argument, so it survives a round trip.
    EXPECT_EQ(toJson(list)[0]["arg"], 4);
}

}  // namespace
}  // namespace engine
