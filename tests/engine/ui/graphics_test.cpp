/*
 * Checks image fill, image native size and text revisions on objects built in code, with no scene
 * loaded and no frame run. Setters are called directly and the stored values read back at once,
 * including for input that is out of range or unusable. The fill limit is also checked through the
 * registered field reader that scene data passes through.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/json_text.h"
#include "engine/core/engine.h"
#include "engine/core/loader.h"
#include "engine/core/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

class GraphicsTest : public testing_support::EngineTest {
protected:
    GraphicsTest() : EngineTest("ui") {}
};

TEST_F(GraphicsTest, FillAmountStaysInZeroToOneWhateverIsWritten) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Finite values are clamped, so 12 / 5 = 2.4 reads 1, but non-finite ones all read 0: positive
    // infinity does not become 1. A stored NaN would fail the comparison, since NaN equals
    // nothing.
    const std::vector<std::pair<float, float>> cases = {
        {0.25f, 0.25f}, {0, 0}, {1, 1}, {1.7f, 1}, {-0.3f, 0}, {12.0f / 5.0f, 1}, {nan, 0}, {inf, 0}, {-inf, 0}};
    Image& image = eng.createObject("Bar").addComponent<Image>();
    for (auto [written, read] : cases) {
        image.setFillAmount(written);
        EXPECT_EQ(image.fillAmount(), read) << written;
    }
    // Also what a scene file holds.
    const FieldInfo* field = Registry::find("Image")->field("fillAmount");
    ASSERT_NE(field, nullptr);
    LoadContext ctx;
    // Reading the field from JSON bypasses the direct setFillAmount call used above, so the limit
    // has to hold on this path too.
    field->read(image, Json(2.5), ctx);
    EXPECT_EQ(image.fillAmount(), 1);
    field->read(image, Json(-1), ctx);
    EXPECT_EQ(image.fillAmount(), 0);
}

TEST_F(GraphicsTest, NativeSizeTakesTheSpritePixelSizeAndPinsTheAnchors) {
    GameObject& o = eng.createObject("Icon");
    auto& rt = o.addComponent<RectTransform>();
    // Starts with the anchors apart, where sizeDelta is added to the parent's span. Once they
    // coincide, sizeDelta is the element's full size, so 240 x 36 means the sprite's own pixels.
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    auto& image = o.addComponent<Image>();
    image.sprite = AssetRef<Sprite>("Sprites/bar.svg");
    image.setNativeSize();
    EXPECT_EQ(rt.sizeDelta, (Vec2{240, 36}));
    EXPECT_EQ(rt.anchorMax, rt.anchorMin);
}

TEST_F(GraphicsTest, NativeSizeWithoutAUsableSpriteChangesNothing) {
    const std::vector<std::pair<const char*, std::string>> cases = {{"no sprite", ""}, {"missing file", "Sprites/none.svg"}};
    for (auto& [name, path] : cases) {
        SCOPED_TRACE(name);
        GameObject& o = eng.createObject(name);
        auto& rt = o.addComponent<RectTransform>();
        auto& image = o.addComponent<Image>();
        if (!path.empty()) image.sprite = AssetRef<Sprite>(path);
        image.setNativeSize();
        // The test never sets a size, so 100 x 100 is what a new RectTransform starts with, and it
        // must survive the call.
        EXPECT_EQ(rt.sizeDelta, (Vec2{100, 100}));
    }
    eng.createObject("Bare").addComponent<Image>().setNativeSize();  // no rectangle at all: no crash
}

// The revision tells whether the text changed: writing an equal string keeps the number, so it can
// be compared instead of the text.
TEST_F(GraphicsTest, TextRevisionGrowsOnlyWhenTheTextChanges) {
    Text& label = eng.createObject("Label").addComponent<Text>();
    const uint64_t first = label.revision();
    label.setText("3/12");
    const uint64_t second = label.revision();
    label.setText("3/12");
    EXPECT_EQ(label.revision(), second);
    EXPECT_NE(second, first);
    // Markup is part of the text: adding tags changes the revision, and text() returns them
    // unstripped.
    label.setText("<color=#FF0000>4</color>/12");
    EXPECT_NE(label.revision(), second);
    EXPECT_EQ(label.text(), "<color=#FF0000>4</color>/12");
}

}  // namespace
}  // namespace engine
