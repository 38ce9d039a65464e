/*
 * Tests two small display components on a bare engine, without the game's fixture: the frame rate
 * readout and the logo that swaps pictures. The readout is checked through its label text, and its
 * rounding directly through roundedRate.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/LogoChangeSprite.h"
#include "game/ui/ShowFps.h"

namespace {

class ReadoutTest : public ::testing::Test {
protected:
    ReadoutTest() {
        eng.newScene();
        auto& o = eng.createObject("Fps");
        label = &o.addComponent<engine::Text>();
        o.addComponent<ShowFps>();
    }
    // Cuts off the five characters of "FPS: ", so "FPS: 600" gives 600; std::stoi throws if no
    // number follows.
    int shown() const { return std::stoi(label->text().substr(std::string("FPS: ").size())); }
    engine::Engine eng;
    engine::Text* label = nullptr;
};

TEST_F(ReadoutTest, StartsHighAndSettlesOnTheFrameRate) {
    eng.step(1.0 / 60);
    ASSERT_EQ(label->text().rfind("FPS: ", 0), 0u) << label->text();
    // A tenth of 1/60 s is 1/600 s, which reads as 600.
    EXPECT_EQ(shown(), 600);  // a tenth of the first frame's time
    int previous = shown();
    // At a steady frame time the readout may fall or stay, but never rise, until it rests at 60.
    for (int i = 0; i < 200; ++i) {
        eng.step(1.0 / 60);
        EXPECT_LE(shown(), previous);
        previous = shown();
    }
    EXPECT_EQ(shown(), 60);
}

TEST_F(ReadoutTest, KeepsCountingWhileTheGameIsPaused) {
    // With the time scale at 0, only the unscaled frame time can bring the readout to 30.
    eng.setTimeScale(0);
    for (int i = 0; i < 200; ++i) eng.step(1.0 / 30);
    EXPECT_EQ(shown(), 30);
}

TEST(ShowFpsRoundingTest, HalvesGoToTheEvenNeighbour) {
    const struct {
        float frameTime;
        int rate;
    } cases[] = {{0.4f, 2}, {2.0f / 3.0f, 2}, {2.0f, 0}, {1.0f / 59.6f, 60}, {1.0f / 60.4f, 60}};
    for (const auto& c : cases) EXPECT_EQ(ShowFps::roundedRate(c.frameTime), c.rate) << c.frameTime;
}

TEST(LogoChangeSpriteTest, AlternatesBetweenItsTwoPicturesStartingWithTheSecond) {
    engine::Engine eng;
    eng.newScene();
    auto& o = eng.createObject("Logo");
    auto& image = o.addComponent<engine::Image>();
    auto& logo = o.addComponent<LogoChangeSprite>();
    logo.logoImg00 = engine::AssetRef<engine::Sprite>("a.svg");
    logo.logoImg01 = engine::AssetRef<engine::Sprite>("b.svg");
    eng.step(1.0 / 60);
    // The third change shows that it goes back to the second picture after the first.
    for (const char* expected : {"b.svg", "a.svg", "b.svg"}) {
        logo.ChangeTinyImage();
        EXPECT_EQ(image.sprite.path(), expected);
    }
}

}  // namespace
