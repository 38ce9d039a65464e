/*
 * Plays clips through engine audio sources and counts, by channel, the voices the SDL output has
 * sounding. The fixture installs an output built on its own SoundPlayer; tests then act through
 * AudioSource calls and read the result from the raw output pointer. The dummy audio driver still
 * moves clips forward in time, so plain ones end by themselves and looping ones don't.
 */
#include "engine/backends/sdl/sdl_audio_output.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "sdl_test_support.h"

namespace {

using namespace engine;

class SdlAudioOutputTest : public ::testing::Test {
protected:
    SdlAudioOutputTest() {
        sdl_testing::useDummyDrivers();
        Assets::setRoot(std::string(LOOKOUT_TEST_FIXTURES) + "/sdl");
        sound = std::make_unique<SoundPlayer>();
        auto made = std::make_unique<SdlAudioOutput>(*sound);
        output = made.get();
        setAudioOutput(std::move(made));
    }
    // Taken down in reverse order of use: the engine and its sources go while their output is
    // still installed, then the output, which was built on *sound, and the player last.
    ~SdlAudioOutputTest() override {
        eng.reset();
        setAudioOutput(nullptr);
        sound.reset();
        Assets::setRoot(LOOKOUT_ASSET_DIR);
    }
    AudioSource& source(bool loop) {
        auto& s = eng->createObject("Speaker").addComponent<AudioSource>();
        // With playOnAwake off, the voices counted come only from explicit play calls.
        s.playOnAwake = false;
        s.loop = loop;
        s.clip = AssetRef<AudioClip>("beep.wav");
        return s;
    }

    std::unique_ptr<SoundPlayer> sound;
    // Not owned: the object was moved into setAudioOutput, so this pointer is of use only until
    // the destructor installs null.
    SdlAudioOutput* output = nullptr;
    std::unique_ptr<Engine> eng = std::make_unique<Engine>();
};

TEST_F(SdlAudioOutputTest, EachSourcePlaysOnItsOwnChannelAndStopsAlone) {
    ASSERT_TRUE(sound->available());
    AudioSource& a = source(true);
    AudioSource& b = source(true);
    a.play();
    b.play();
    EXPECT_EQ(output->soundingVoices(a.channel()), 1);
    EXPECT_EQ(output->soundingVoices(b.channel()), 1);
    a.stop();
    EXPECT_EQ(output->soundingVoices(a.channel()), 0);
    EXPECT_EQ(output->soundingVoices(b.channel()), 1);
}

TEST_F(SdlAudioOutputTest, ALoopingClipGoesOnPastItsLengthAndAPlainOneEnds) {
    AudioSource& looping = source(true);
    AudioSource& once = source(false);
    const float length = looping.clip.get()->duration();
    ASSERT_GT(length, 0);
    // waitFor gives up after 60 seconds, so a clip under 2 seconds leaves plenty of room for a
    // slow machine.
    ASSERT_LT(length, 2);
    looping.play();
    once.play();
    // Both were mixed from the same start: when the plain one has ended, the looping one has passed its end.
    EXPECT_TRUE(sdl_testing::waitFor([&] { return output->soundingVoices(once.channel()) == 0; }));
    EXPECT_EQ(output->soundingVoices(looping.channel()), 1);
}

TEST_F(SdlAudioOutputTest, OneShotsSoundOverTheMainVoiceAndStopSilencesThemAll) {
    AudioSource& s = source(true);
    s.play();
    s.playOneShot(s.clip);
    s.playOneShot(s.clip, 0.5f);
    // One looping main voice and two one-shots share the channel: 1 + 2 = 3.
    EXPECT_EQ(output->soundingVoices(s.channel()), 3);
    s.stop();
    EXPECT_EQ(output->soundingVoices(s.channel()), 0);
}

TEST_F(SdlAudioOutputTest, AMissingClipIsSilentAndHarmless) {
    AudioSource& s = source(false);
    s.clip = AssetRef<AudioClip>("no_such_sound.wav");
    s.play();
    s.playOneShot(s.clip);
    EXPECT_EQ(output->soundingVoices(s.channel()), 0);
}

}  // namespace
