#include "engine/backends/sdl/occlusion.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

// A 200 x 100 drawing area at one pixel per unit; a request whose texture is "cover" is an opaque cover.
class OcclusionTest : public ::testing::Test {
protected:
    OcclusionTest() { frame.screen = {200, 100}; }

    DrawRequest& add(DrawKind kind, DrawLayer layer, DrawRect rect, std::string texture = "art") {
        DrawRequest& r = frame.add(kind, layer, rect);
        r.texture = std::move(texture);
        return r;
    }
    DrawRequest& cover(DrawRect rect) { return add(DrawKind::Picture, DrawLayer::Screen, rect, "cover"); }
    std::vector<bool> hidden(float pixelsPerUnit = 1) {
        return hiddenUnderCovers(frame, pixelsPerUnit, pixelsPerUnit, [](const DrawRequest& r) { return r.texture == "cover"; });
    }

    DrawFrame frame;
};

TEST_F(OcclusionTest, AFullScreenCoverHidesEverythingBeforeItAndNothingAfter) {
    add(DrawKind::TiledPicture, DrawLayer::World, {-500, -300, 1200, 700});
    add(DrawKind::Picture, DrawLayer::World, {20, 20, 30, 30}).style.rotationDegrees = 40;
    add(DrawKind::Light, DrawLayer::World, {100, 50, 80, 0});
    add(DrawKind::Fill, DrawLayer::World, {0, 0, 200, 100});
    frame.add(DrawKind::ColorGrade, DrawLayer::Screen, {});
    frame.add(DrawKind::Text, DrawLayer::Screen, {10, 10, 50, 20});
    add(DrawKind::Picture, DrawLayer::Screen, {kNan, 0, 10, 10});
    cover({0, 0, 200, 100});
    add(DrawKind::Picture, DrawLayer::Screen, {10, 10, 20, 20});
    frame.add(DrawKind::Text, DrawLayer::Screen, {10, 10, 50, 20});
    EXPECT_EQ(hidden(), (std::vector<bool>{true, true, true, true, true, true, true, false, false, false}));
}

TEST_F(OcclusionTest, APartialCoverHidesOnlyWhatCannotReachPastItsEdges) {
    cover({100, 0, 100, 100});  // drawn first: hides nothing
    add(DrawKind::Picture, DrawLayer::Screen, {50, 20, 40, 40});
    // A screen picture may spread a pixel, a world picture two (it is stretched with smoothing).
    add(DrawKind::Picture, DrawLayer::Screen, {21, 21, 58, 58});
    add(DrawKind::Picture, DrawLayer::Screen, {20, 20, 60, 60});
    add(DrawKind::Picture, DrawLayer::World, {22, 22, 56, 56});
    add(DrawKind::Picture, DrawLayer::World, {21, 21, 58, 58});
    // Turned, a square reaches as far as its corners: half its diagonal from its centre.
    add(DrawKind::Picture, DrawLayer::Screen, {25, 25, 50, 50}).style.rotationDegrees = 45;
    add(DrawKind::Picture, DrawLayer::Screen, {35, 35, 30, 30}).style.rotationDegrees = 45;
    // A text may run out of its box: only a cover of the whole screen hides it.
    frame.add(DrawKind::Text, DrawLayer::Screen, {40, 40, 20, 20});
    DrawRequest& dots = frame.add(DrawKind::Particles, DrawLayer::World, {});
    frame.dots = {{{40, 40}, 5, {}}, {{60, 55}, 5, {}}, {{95, 50}, 5, {}}};
    dots.index = 0;
    dots.count = 2;
    DrawRequest& farDots = frame.add(DrawKind::Particles, DrawLayer::World, {});
    farDots.index = 1;
    farDots.count = 2;
    cover({20, 20, 60, 60});
    EXPECT_EQ(hidden(), (std::vector<bool>{false, false, true, false, true, false, false, true, false, true, false, false}));
}

TEST_F(OcclusionTest, CoversCountInWholePixelsAtTheScreensScale) {
    // At two pixels per unit the cover spans pixels [41, 161) x [41, 161) of a 400 x 200 screen.
    cover({20.3f, 20.3f, 60, 60});
    const std::vector<bool> none = hidden(2);
    EXPECT_EQ(none, std::vector<bool>{false});
    frame.requests.insert(frame.requests.begin(), frame.requests.front());
    frame.requests.front().texture = "art";
    frame.requests.front().rect = {21, 21, 59, 59};
    EXPECT_EQ(hidden(2), (std::vector<bool>{true, false}));
    frame.requests.front().rect = {20.6f, 21, 59, 59};  // its left edge reaches pixel 40
    EXPECT_EQ(hidden(2), (std::vector<bool>{false, false}));
}

TEST_F(OcclusionTest, WhatLiesWhollyOffTheScreenIsHiddenWithoutACover) {
    add(DrawKind::TiledPicture, DrawLayer::World, {-500, 20, 490, 40});
    add(DrawKind::TiledPicture, DrawLayer::World, {-500, 20, 499, 40});  // its smoothing reaches the first column
    add(DrawKind::Picture, DrawLayer::Screen, {201, 20, 10, 10});
    add(DrawKind::Picture, DrawLayer::Screen, {50, 109, 10, 10}).style.rotationDegrees = 90;
    add(DrawKind::Picture, DrawLayer::Screen, {50, 40, 10, 10});
    frame.add(DrawKind::Text, DrawLayer::Screen, {300, 300, 10, 10});
    EXPECT_EQ(hidden(), (std::vector<bool>{true, false, true, true, false, false}));
}

TEST_F(OcclusionTest, OnlyLargeAcceptedScreenPicturesCover) {
    add(DrawKind::Picture, DrawLayer::Screen, {50, 40, 10, 10});
    add(DrawKind::Picture, DrawLayer::Screen, {0, 0, 200, 100});                // not accepted
    add(DrawKind::Picture, DrawLayer::World, {0, 0, 200, 100}, "cover");       // a world picture never covers
    cover({45, 35, 20, 20});                                                   // under a sixteenth of the screen
    EXPECT_EQ(hidden(), (std::vector<bool>{false, false, false, false}));
    cover({40, 30, 50, 30});
    EXPECT_EQ(hidden(), (std::vector<bool>{true, false, false, true, false}));
}

TEST_F(OcclusionTest, BrokenNumbersNeitherCoverNorOverflow) {
    add(DrawKind::Picture, DrawLayer::Screen, {1e30f, -1e30f, 1e30f, 1e30f});
    add(DrawKind::Light, DrawLayer::World, {50, 50, std::numeric_limits<float>::infinity(), 0});
    cover({kNan, 0, 200, 100});
    cover({0, 0, -200, 100});
    // What lies wholly off the screen (or is turned inside out) shows nothing; a light of no finite size may
    // reach anywhere, and a broken cover hides nothing.
    EXPECT_EQ(hidden(), (std::vector<bool>{true, false, false, true}));
    cover({0, 0, 200, 100});
    EXPECT_EQ(hidden(), (std::vector<bool>{true, true, true, true, false}));
}

TEST(WholePixelsTest, EdgesRoundToTheNearestPixel) {
    const PixelBox box = wholePixelsOf({10.4f, 10.6f, 20.2f, 5}, 2, 1);
    EXPECT_EQ(box.left, 21);
    EXPECT_EQ(box.top, 11);
    EXPECT_EQ(box.right, 61);
    EXPECT_EQ(box.bottom, 16);
    EXPECT_TRUE(wholePixelsOf({kNan, 0, 1, 1}, 1, 1).empty());
}

}  // namespace
