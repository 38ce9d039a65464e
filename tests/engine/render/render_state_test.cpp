/*
 * Checks the state that colours and scales a rendered frame: the grade a volume reads from its
 * profile file, and the global render scale. Volumes are asked for their grade directly, without
 * drawing anything, and a profile that cannot be used shows as a null grade.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/post_process_volume.h"
#include "engine/render/render_settings.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

class RenderStateTest : public testing_support::EngineTest {
protected:
    RenderStateTest() : EngineTest("render") {}
};

TEST_F(RenderStateTest, VolumeProfileIsReadFromItsFileAndSwappedAtRunTime) {
    eng.loadSceneNow(0);
    auto* volume = eng.find("Volume")->getComponent<PostProcessVolume>();
    const ColorGrade* night = volume->grade();
    // Ends the test here on null, since the lines below dereference the grade.
    ASSERT_NE(night, nullptr);
    EXPECT_EQ(night->tint, (Color{0.4f, 0.5f, 0.8f, 1}));
    EXPECT_FLOAT_EQ(night->brightness, 0.6f);
    EXPECT_FLOAT_EQ(night->saturation, 1);  // absent: neutral
    EXPECT_FLOAT_EQ(night->vignette, 0);

    // Only the reference changes; the next grade() call must follow it without a scene reload.
    volume->profile = AssetRef<ColorGrade>("Profiles/day.json");
    const ColorGrade* day = volume->grade();
    ASSERT_NE(day, nullptr);
    // The green channel comes from an 8-bit value: 0xE0 is 224, and 224 / 255 is about 0.878.
    EXPECT_NEAR(day->tint.g, 0xE0 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(day->brightness, 1.1f);
    EXPECT_FLOAT_EQ(day->saturation, 0.9f);
    EXPECT_FLOAT_EQ(day->vignette, 0.2f);
}

TEST_F(RenderStateTest, BadProfilesApplyNoGrade) {
    for (const char* path : {"Profiles/bad_key.json", "Profiles/bad_range.json", "Profiles/none.json"}) {
        GameObject& o = eng.createObject("V");
        auto& volume = o.addComponent<PostProcessVolume>();
        volume.profile = AssetRef<ColorGrade>(path);
        EXPECT_EQ(volume.grade(), nullptr) << path;
        EXPECT_EQ(volume.grade(), nullptr) << path;  // asked again: still nothing, no throw
    }
}

TEST(RenderSettingsTest, RenderScaleIsClampedToZeroOne) {
    struct Case {
        float set;
        float expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The order of the rows matters: NaN keeps the scale set before it, so the first NaN row
    // expects the 1 of its predecessor and the last one 0.5.
    const Case cases[] = {{0.75f, 0.75f}, {1.5f, 1}, {-0.2f, 0}, {0, 0}, {1, 1}, {nan, 1},
                          {std::numeric_limits<float>::infinity(), 1}, {0.5f, 0.5f}, {nan, 0.5f}};
    for (const Case& c : cases) {
        RenderSettings::setRenderScale(c.set);
        EXPECT_FLOAT_EQ(RenderSettings::renderScale(), c.expected) << c.set;
    }
    // The scale is static and outlives the test, so it is put back for whatever runs next in this
    // process.
    RenderSettings::setRenderScale(1);
}

}  // namespace
}  // namespace engine
