/*
 * Drives SoundPlayer directly on the dummy audio driver: channels, clips, music and the ways in
 * which a call can fail. A channel is opened, given a clip to play, asked whether it is playing,
 * and stopped or closed. Failure shows as false or as channel -1, never as an exception the tests
 * would have to catch. Checks that need a sound to be still playing use endless loops, so they
 * don't race against the clip's end.
 */
#include "engine/backends/sdl/sound_player.h"

#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "sdl_test_support.h"

namespace {

using engine::SoundPlayer;

class SoundPlayerTest : public ::testing::Test {
protected:
    SoundPlayerTest() {
        sdl_testing::useDummyDrivers();
        engine::Assets::setRoot(std::string(LOOKOUT_TEST_FIXTURES) + "/sdl");
    }
    ~SoundPlayerTest() override {
        // One test names a driver that does not exist; putting the dummy one back here helps the
        // following tests even when that one stops early.
        sdl_testing::useDummyDrivers();
        engine::Assets::setRoot(LOOKOUT_ASSET_DIR);
    }
};

TEST_F(SoundPlayerTest, ChannelsPlayLoopAndStopIndependently) {
    SoundPlayer sound;
    ASSERT_TRUE(sound.available());
    int a = sound.openChannel(), b = sound.openChannel();
    ASSERT_GE(a, 0);
    ASSERT_NE(a, b);
    EXPECT_FALSE(sound.isPlaying(a));
    // The -1 repeats the clip without end, so a false from isPlaying further down can only come
    // from stop.
    EXPECT_TRUE(sound.play(a, "beep.wav", 0.5f, -1));
    EXPECT_TRUE(sound.play(b, "beep.wav", 1.0f, -1));
    EXPECT_TRUE(sound.isPlaying(a));
    sound.stop(b);
    EXPECT_FALSE(sound.isPlaying(b));
    EXPECT_TRUE(sound.isPlaying(a));
    sound.stop(a);
    EXPECT_FALSE(sound.isPlaying(a));
}

TEST_F(SoundPlayerTest, AClipPlayedOnceEndsOnItsOwn) {
    SoundPlayer sound;
    int ch = sound.openChannel();
    ASSERT_TRUE(sound.play(ch, "beep.wav", 1.0f));
    EXPECT_TRUE(sdl_testing::waitFor([&] { return !sound.isPlaying(ch); }));
}

TEST_F(SoundPlayerTest, ClosedChannelsAreReused) {
    SoundPlayer sound;
    int a = sound.openChannel();
    sound.openChannel();
    ASSERT_TRUE(sound.play(a, "beep.wav", 1.0f, -1));
    sound.closeChannel(a);
    EXPECT_FALSE(sound.isPlaying(a));
    // Closing silenced the channel and freed its number, so the next one opened gets that number
    // again although the other channel is still open.
    EXPECT_EQ(sound.openChannel(), a);
}

TEST_F(SoundPlayerTest, BadClipsAndChannelsFailQuietly) {
    SoundPlayer sound;
    int ch = sound.openChannel();
    EXPECT_FALSE(sound.preload("missing.wav"));
    EXPECT_FALSE(sound.play(ch, "missing.wav", 1.0f));
    EXPECT_FALSE(sound.play(ch, "quadrants.svg", 1.0f));
    // Only ch was opened, so ch + 7 was never handed out, and -1 is what openChannel returns on
    // failure.
    EXPECT_FALSE(sound.play(ch + 7, "beep.wav", 1.0f));
    EXPECT_FALSE(sound.play(-1, "beep.wav", 1.0f));
    EXPECT_FALSE(sound.isPlaying(ch));
    EXPECT_TRUE(sound.preload("beep.wav"));
    // A volume that is not a number must not keep the clip from playing.
    EXPECT_TRUE(sound.play(ch, "beep.wav", std::numeric_limits<float>::quiet_NaN(), -1));
}

TEST_F(SoundPlayerTest, MusicLoopsUntilStopped) {
    SoundPlayer sound;
    EXPECT_FALSE(sound.playMusic("missing.ogg", 1.0f));
    // The same clip played once beside it: when that one has ended, the mixer has taken the music past its end.
    const int ch = sound.openChannel();
    ASSERT_TRUE(sound.playMusic("beep.wav", 0.8f));
    // At volume 0 the clip still takes its full time in the mixer, which makes it a silent timer.
    // It has to start after the music, or its end would prove nothing.
    ASSERT_TRUE(sound.play(ch, "beep.wav", 0.0f));
    ASSERT_TRUE(sdl_testing::waitFor([&] { return !sound.isPlaying(ch); }));
    EXPECT_TRUE(sound.isMusicPlaying());
    sound.stopMusic();
    EXPECT_FALSE(sound.isMusicPlaying());
}

TEST_F(SoundPlayerTest, ASecondPlayerStaysSilentAndLeavesTheFirstWorking) {
    SoundPlayer first;
    int ch = first.openChannel();
    {
        // The inner scope destroys the second player while the first is in use, so the checks
        // below also cover what its destructor does to the shared audio.
        SoundPlayer second;
        EXPECT_FALSE(second.available());
        EXPECT_EQ(second.openChannel(), -1);
    }
    EXPECT_TRUE(first.play(ch, "beep.wav", 1.0f, -1));
    EXPECT_TRUE(first.isPlaying(ch));
}

TEST_F(SoundPlayerTest, WithoutAudioEverythingIsASilentNoOp) {
    // Set before the player is built, so that opening the audio fails for want of such a driver.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SoundPlayer sound;
    EXPECT_FALSE(sound.available());
    int ch = sound.openChannel();
    EXPECT_EQ(ch, -1);
    EXPECT_FALSE(sound.play(ch, "beep.wav", 1.0f, -1));
    EXPECT_FALSE(sound.isPlaying(ch));
    EXPECT_FALSE(sound.playMusic("beep.wav", 1.0f));
    EXPECT_FALSE(sound.isMusicPlaying());
    // These return nothing to check; they only have to come back when given channel -1.
    sound.stop(ch);
    sound.closeChannel(ch);
}

}  // namespace
