/*
 * Compares applyEase with known values at the start, middle and end of four curves. At 0.5 the
 * sines give 1 - cos(45°) = 0.2929 and sin(45°) = 0.7071, and OutQuad gives 1 - 0.5 * 0.5 = 0.75.
 */
#include <gtest/gtest.h>

#include "engine/tween/ease.h"

namespace engine {
namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, CurvesHitTheirReferenceValues) {
    const std::vector<EaseCase> cases = {
        {Ease::Linear, 0, 0},      {Ease::Linear, 0.5f, 0.5f},        {Ease::Linear, 1, 1},
        {Ease::InSine, 0, 0},      {Ease::InSine, 0.5f, 0.2928932f},  {Ease::InSine, 1, 1},
        {Ease::OutSine, 0, 0},     {Ease::OutSine, 0.5f, 0.7071068f}, {Ease::OutSine, 1, 1},
        {Ease::OutQuad, 0, 0},     {Ease::OutQuad, 0.5f, 0.75f},      {Ease::OutQuad, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ease " << int(c.ease) << " at " << c.t);
        EXPECT_NEAR(applyEase(c.ease, c.t), c.expected, 1e-6f);
    }
}

}  // namespace
}  // namespace engine
