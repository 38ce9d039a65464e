/*
 * Checks a component field that refers to another object through an interface instead of a
 * concrete type. The fixture writes a small scene file, loads it, and lets each test choose the
 * JSON value of the reference. From there the tests follow the reference through reading, writing
 * back, a failed load and a deep copy of the tree. An object's path goes in, and the component on
 * it that implements the interface comes out.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/clone.h"
#include "engine/core/interface_ref.h"
#include "engine/core/loader.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace {

// An interface of a higher layer's making, and components that do or do not implement it.
class Greeter {
public:
    virtual ~Greeter() = default;
    virtual std::string greet() const = 0;
};

// Implements no interface, so a search for a Greeter has to pass over it or, when it stands alone,
// fail.
class SilentPart : public engine::Component {};

// Component and Greeter are unrelated bases, so getting from a plain Component pointer to the
// Greeter takes a run-time cast.
class GreetingPart : public engine::Component, public Greeter {
public:
    std::string words = "hello";
    std::string greet() const override { return words; }
};

class GreeterHolder : public engine::Component {
public:
    engine::InterfaceRef<Greeter> greeter;
};

// The type and field names here must match those in the JSON that load() writes.
ENGINE_REGISTER(SilentPart) {}
ENGINE_REGISTER(GreetingPart) { type.field("words", &GreetingPart::words); }
ENGINE_REGISTER(GreeterHolder) { type.field("greeter", &GreeterHolder::greeter); }

class InterfaceRefTest : public testing_support::EngineTest {
protected:
    // Loads a scene whose object "Holder" holds a GreeterHolder pointing at `greeter`, beside "Both" (a silent
    // part before a greeting one) and "Silent" (a silent part alone).
    engine::Scene& load(const std::string& greeter) {
        const std::string path = (dir_ / "interface_ref.json").string();
        // `greeter` is pasted in as raw JSON, so a path needs its own quotes while null goes in
        // bare. The stream is a temporary that closes at the end of this statement, so the file is
        // complete before it is read.
        std::ofstream(path) << R"({"objects":[{"name":"Root","children":[
            {"name":"Both","components":[{"type":"SilentPart"},{"type":"GreetingPart","words":"hi"}]},
            {"name":"Silent","components":[{"type":"SilentPart"}]},
            {"name":"Holder","components":[{"type":"GreeterHolder","greeter":)" + greeter + "}]}]}]}";
        // The fixture owns the scene before loading starts, so it is still cleaned up when the
        // load throws.
        scene_ = std::make_unique<engine::Scene>(eng, 5, "interface_ref");
        engine::loadSceneFile(path, *scene_);
        return *scene_;
    }
    // Neither lookup is checked for null, so call this after a load() that succeeded.
    GreeterHolder& holder() { return *scene_->find("Root/Holder")->getComponent<GreeterHolder>(); }

    void TearDown() override { std::filesystem::remove_all(dir_); }

    // A folder of the test's own: the suite runs tests side by side.
    const std::filesystem::path dir_ = testing_support::makeTempDir("interface_ref");
    std::unique_ptr<engine::Scene> scene_;
};

TEST_F(InterfaceRefTest, ReadsTheFirstComponentThatImplementsTheInterfacePassingOverOthers) {
    load(R"("Root/Both")");
    ASSERT_TRUE(holder().greeter);
    EXPECT_EQ(holder().greeter->greet(), "hi");
    EXPECT_EQ(holder().greeter.component(), scene_->find("Root/Both")->getComponent<GreetingPart>());
    engine::Json out;
    // What is written is the path of the object, not of the component, so it is the same text that
    // was loaded.
    engine::FieldCodec<engine::InterfaceRef<Greeter>>::write(holder().greeter, out);
    EXPECT_EQ(out, "Root/Both");
}

TEST_F(InterfaceRefTest, NullIsEmptyAndAnEmptyReferenceIsRefusedWhenRead) {
    load("null");
    EXPECT_FALSE(holder().greeter);
    EXPECT_EQ(holder().greeter.get(), nullptr);
    EXPECT_THROW(holder().greeter->greet(), engine::MissingTarget);
    engine::Json out;
    engine::FieldCodec<engine::InterfaceRef<Greeter>>::write(holder().greeter, out);
    EXPECT_TRUE(out.is_null());
}

TEST_F(InterfaceRefTest, AnObjectWithoutAnImplementationIsALoadErrorNamingTheField) {
    // The exception is caught by hand because its text is checked too: it must name both the field
    // and the object it pointed at.
    try {
        load(R"("Root/Silent")");
        ADD_FAILURE() << "loaded";
    } catch (const engine::LoadError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("greeter"), std::string::npos) << message;
        EXPECT_NE(message.find("Root/Silent"), std::string::npos) << message;
    }
}

TEST_F(InterfaceRefTest, ACopyPointsIntoTheCopiedTreeAndEmptiesWhenItsTargetGoes) {
    engine::Scene& scene = load(R"("Root/Both")");
    // The copy is owned here and its paths start below its own root, hence "Holder" and not
    // "Root/Holder".
    std::unique_ptr<engine::GameObject> copy = engine::deepCopy(*scene.find("Root"));
    auto* copiedHolder = copy->transform().find("Holder")->gameObject().getComponent<GreeterHolder>();
    auto* copiedGreeting = copy->transform().find("Both")->gameObject().getComponent<GreetingPart>();
    ASSERT_NE(copiedHolder, nullptr);
    ASSERT_NE(copiedGreeting, nullptr);
    EXPECT_EQ(copiedHolder->greeter.component(), copiedGreeting);
    // Changing the words in the copy alone tells the trees apart: the copied holder must read
    // "copied" while the original still reads "hi".
    copiedGreeting->words = "copied";
    EXPECT_EQ(copiedHolder->greeter->greet(), "copied");
    EXPECT_EQ(holder().greeter->greet(), "hi");

    // Only a component that implements the interface is taken.
    EXPECT_FALSE(engine::InterfaceRef<Greeter>(copy->transform().find("Silent")->gameObject().getComponent<SilentPart>()));
    engine::InterfaceRef<Greeter> intoCopy(copiedGreeting);
    EXPECT_TRUE(intoCopy);
    // Deleting the copied tree empties a reference held outside it and leaves the original pair
    // working.
    copy.reset();
    EXPECT_FALSE(intoCopy);
    EXPECT_EQ(holder().greeter->greet(), "hi");
}

}  // namespace
