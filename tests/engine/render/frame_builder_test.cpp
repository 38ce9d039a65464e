#include "engine/frame/frame_builder.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/render/light2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

// A 1280 x 720 screen at 100 pixels per world unit: a 2 x 1 box at the centre, a point light, three
// particles, and a screen canvas with a plain image and a label.
class FrameBuilderTest : public testing_support::EngineTest {
protected:
    FrameBuilderTest() : EngineTest("render") {
        eng.service<Input>().setScreen({1280, 720, 0});
        GameObject& camera = eng.createObject("Main Camera");
        camera.tag = "MainCamera";
        camera.transform().setLocalPosition({0, 0, -10});
        camera.addComponent<Camera>().orthographicSize = 3.6f;
        GameObject& box = eng.createObject("Box");
        box.addComponent<SpriteRenderer>().sprite = AssetRef<Sprite>("Sprites/box.svg");
        eng.createObject("Lamp").addComponent<Light2D>().radius = 0.5f;
        auto& sparks = eng.createObject("Sparks").addComponent<ParticleSystem>();
        // Three still dots that neither fade nor die while the test runs.
        sparks.speed = 0;
        sparks.lifetime = 100;
        sparks.endColor = sparks.startColor;
        sparks.stop();  // it started with its burst when it was added
        sparks.clear();
        sparks.emit(3);
        GameObject& canvas = eng.createObject("Canvas");
        canvas.addComponent<Canvas>();
        canvas.addComponent<RectTransform>();
        GameObject& bar = eng.createObject("Bar", &canvas);
        bar.addComponent<RectTransform>().sizeDelta = {100, 20};
        bar.addComponent<Image>();
        GameObject& label = eng.createObject("Label", &canvas);
        label.addComponent<RectTransform>().sizeDelta = {200, 40};
        label.addComponent<Text>().setText("Hello");
        eng.step(1.0 / 60);
    }
    ~FrameBuilderTest() override { RenderSettings::setRenderScale(1); }

    struct Expected {
        DrawKind kind;
        DrawLayer layer;
    };
    static std::vector<Expected> kindsOf(const DrawFrame& frame) {
        std::vector<Expected> out;
        for (const DrawRequest& r : frame.requests) out.push_back({r.kind, r.layer});
        return out;
    }
    static std::string describe(const std::vector<Expected>& list) {
        std::string out;
        for (const Expected& e : list) out += std::to_string(int(e.kind)) + (e.layer == DrawLayer::World ? "w " : "s ");
        return out;
    }

    FrameBuilder builder;
};

TEST_F(FrameBuilderTest, TheWorldComesFirstThenTheInterfaceBackToFront) {
    eng.service<ImmediateGui>().button({{10, 10}, {110, 50}}, "OK");
    const DrawFrame& frame = builder.build(eng, false);
    const std::vector<Expected> expected = {
        {DrawKind::TiledPicture, DrawLayer::World}, {DrawKind::Particles, DrawLayer::World},
        {DrawKind::Light, DrawLayer::World},        {DrawKind::Picture, DrawLayer::Screen},
        {DrawKind::Text, DrawLayer::Screen},        {DrawKind::Fill, DrawLayer::Screen},
        {DrawKind::Text, DrawLayer::Screen},
    };
    const std::vector<Expected> got = kindsOf(frame);
    ASSERT_EQ(describe(got), describe(expected));
    EXPECT_TRUE(frame.hasWorld);

    const DrawRequest& box = frame.requests[0];
    EXPECT_NE(box.texture.find("Sprites/box.svg"), std::string::npos) << box.texture;
    EXPECT_FLOAT_EQ(box.rect.x, 540);
    EXPECT_FLOAT_EQ(box.rect.y, 310);
    EXPECT_FLOAT_EQ(box.rect.w, 200);
    EXPECT_FLOAT_EQ(box.rect.h, 100);
    EXPECT_EQ(frame.requests[1].count, 3u);
    // The light stands at the screen's centre, its radius in drawing pixels.
    EXPECT_FLOAT_EQ(frame.requests[2].rect.x, 640);
    EXPECT_FLOAT_EQ(frame.requests[2].rect.y, 360);
    EXPECT_FLOAT_EQ(frame.requests[2].rect.w, 50);
    // A plain image has no picture: the backend fills it with white.
    EXPECT_TRUE(frame.requests[3].texture.empty());
    EXPECT_EQ(frame.texts[frame.requests[4].index].lines->at(0).runs.at(0).text, "Hello");
    EXPECT_EQ(frame.texts[frame.requests[6].index].lines->at(0).runs.at(0).text, "OK");
}

// The dots (radius 5 drawing pixels, at the world's origin) are sent while they touch the screen, and not
// once they lie wholly off it.
TEST_F(FrameBuilderTest, OnlyDotsThatTouchTheScreenAreSent) {
    struct Case {
        Vec2 camera;  // 100 pixels a unit: the dots stand 100 * camera pixels from the screen's centre
        uint32_t sent;
    };
    const std::vector<Case> cases = {
        {{0, 0}, 3},         {{6.43f, 0}, 3},  {{6.47f, 0}, 0},  {{-6.43f, 0}, 3}, {{-6.47f, 0}, 0},
        {{0, 3.63f}, 3},     {{0, 3.67f}, 0},  {{0, -3.63f}, 3}, {{0, -3.67f}, 0}, {{6.43f, 3.63f}, 3},
        {{6.47f, 3.63f}, 0},
    };
    for (const Case& c : cases) {
        eng.find("Main Camera")->transform().setLocalPosition({c.camera.x, c.camera.y, -10});
        eng.step(1.0 / 60);
        const DrawFrame& frame = builder.build(eng, false);
        const auto dots = std::find_if(frame.requests.begin(), frame.requests.end(),
                                       [](const DrawRequest& r) { return r.kind == DrawKind::Particles; });
        ASSERT_NE(dots, frame.requests.end());
        EXPECT_EQ(dots->count, c.sent) << "camera at " << c.camera.x << "," << c.camera.y;
        EXPECT_EQ(frame.dots.size(), c.sent);
    }
}

TEST_F(FrameBuilderTest, WithoutACameraOnlyTheInterfaceIsListed) {
    eng.destroy(*eng.find("Main Camera"));
    eng.step(1.0 / 60);
    const DrawFrame& frame = builder.build(eng, false);
    EXPECT_FALSE(frame.hasWorld);
    const std::vector<Expected> expected = {{DrawKind::Picture, DrawLayer::Screen}, {DrawKind::Text, DrawLayer::Screen}};
    EXPECT_EQ(describe(kindsOf(frame)), describe(expected));
}

// The signature follows what would be drawn: the same state gives the same value, any change to a request a
// different one.
TEST_F(FrameBuilderTest, TheSignatureChangesWithWhatIsDrawnAndOnlyThen) {
    const uint64_t first = frameSignature(builder.build(eng, false));
    EXPECT_EQ(frameSignature(builder.build(eng, false)), first);
    eng.step(1.0 / 60);
    EXPECT_EQ(frameSignature(builder.build(eng, false)), first) << "an idle frame";

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"sprite colour", [&] { eng.find("Box")->getComponent<SpriteRenderer>()->color = {1, 0, 0, 1}; }},
        {"sprite moved", [&] { eng.find("Box")->transform().setLocalPosition({0.5f, 0, 0}); }},
        {"label text", [&] { eng.find("Canvas/Label")->getComponent<Text>()->setText("Bye"); }},
        {"light intensity", [&] { eng.find("Lamp")->getComponent<Light2D>()->intensity = 2; }},
        {"image fill", [&] { eng.find("Canvas/Bar")->getComponent<Image>()->setFillAmount(0.5f); }},
        {"render scale", [&] { RenderSettings::setRenderScale(0.5f); }},
    };
    uint64_t last = first;
    for (const auto& [what, change] : changes) {
        change();
        eng.step(1.0 / 60);
        const uint64_t now = frameSignature(builder.build(eng, false));
        EXPECT_NE(now, last) << what;
        last = now;
    }
}

}  // namespace
}  // namespace engine
