/*
 * Checks audio sources and clips against an output that writes down the calls it receives instead
 * of making sound. The fixture puts this recorder in place before a test and gives the previous
 * output back afterwards, and a helper builds sources that start silent. Tests move time on by
 * running frames of a given length, so whether a source still plays follows from clip length and
 * frame count. What a source sent to the output is read from the shared call list, in order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

// Fields that a call has no value for hold 0 or an empty string, so records of different kinds can
// be compared in the same way.
struct Call {
    std::string what;
    uint32_t channel;
    std::string clip;
    float volume;
};

class RecordingOutput : public AudioOutput {
public:
    // The vector is borrowed and must outlive this output.
    explicit RecordingOutput(std::vector<Call>& calls) : calls_(calls) {}
    void preload(const AudioClip& c) override { calls_.push_back({"preload", 0, c.path(), 0}); }
    void play(uint32_t ch, const AudioClip& c, float v, bool loop) override {
        calls_.push_back({loop ? "loop" : "play", ch, c.path(), v});
    }
    void playOneShot(uint32_t ch, const AudioClip& c, float v) override { calls_.push_back({"once", ch, c.path(), v}); }
    void stop(uint32_t ch) override { calls_.push_back({"stop", ch, "", 0}); }
    void setVolume(uint32_t ch, float v) override { calls_.push_back({"volume", ch, "", v}); }

private:
    std::vector<Call>& calls_;
};

class AudioTest : public testing_support::EngineTest {
protected:
    AudioTest() : EngineTest("render") {
        previous_ = setAudioOutput(std::make_unique<RecordingOutput>(calls));
    }
    // The previous output goes back here, before the members are destroyed, since the recorder
    // writes into `calls`. The base class is torn down later still, so anything sent to the output
    // by then no longer reaches the vector.
    ~AudioTest() override {
        setAudioOutput(std::move(previous_));
    }
    // The object is inactive while the component is added and filled in, so the source first wakes
    // with its clip set and `playOnAwake` off. It comes back active and silent, and a test decides
    // when it plays.
    AudioSource& source(const char* clip, bool loop = false) {
        GameObject& o = eng.createObject("Source");
        o.setActive(false);
        auto& s = o.addComponent<AudioSource>();
        s.clip = AssetRef<AudioClip>(clip);
        s.loop = loop;
        s.playOnAwake = false;
        o.setActive(true);
        return s;
    }
    std::vector<Call> calls;

private:
    std::unique_ptr<AudioOutput> previous_;
};

// A missing file still gives a clip object, marked missing and 0 s long. A file that exists but
// has no known length gets the default duration instead.
TEST_F(AudioTest, ClipDurationsFromWavHeadersSidecarsOrTheDefault) {
    struct Case {
        const char* path;
        float duration;
        bool missing;
    };
    const Case cases[] = {{"Sounds/half.wav", 0.5f, false},
                          {"Sounds/theme.ogg", 2.5f, false},
                          {"Sounds/nolength.ogg", AudioClip::kDefaultDuration, false},
                          {"Sounds/theme.ogg.json", AudioClip::kDefaultDuration, false},
                          {"Sounds/absent.wav", 0, true},
                          {"Sounds/theme.ogg.wav", 0, true},
                          {"Sprites/box.svg.wav", 0, true}};
    for (const Case& c : cases) {
        const AudioClip* clip = AssetRef<AudioClip>(c.path).get();
        ASSERT_NE(clip, nullptr) << c.path;
        EXPECT_FLOAT_EQ(clip->duration(), c.duration) << c.path;
        EXPECT_EQ(clip->missing(), c.missing) << c.path;
    }
}

TEST_F(AudioTest, IsPlayingFollowsTheClipInRealTimeAndLoopKeepsIt) {
    struct Case {
        const char* clip;
        bool loop;
        float timeScale;
        int frames;  // of 0.1 s
        bool playing;
    };
    const Case cases[] = {
        {"Sounds/half.wav", false, 1, 4, true},  {"Sounds/half.wav", false, 1, 6, false},
        {"Sounds/half.wav", false, 0, 6, false},  // a paused game does not hold sounds
        {"Sounds/half.wav", true, 1, 60, true},  {"Sounds/theme.ogg", false, 1, 20, true},
        {"Sounds/theme.ogg", false, 1, 26, false}, {"Sounds/absent.wav", true, 1, 0, false},
    };
    for (const Case& c : cases) {
        eng.setTimeScale(c.timeScale);
        AudioSource& s = source(c.clip, c.loop);
        s.play();
        frames(c.frames, 0.1);
        EXPECT_EQ(s.isPlaying(), c.playing) << c.clip << " after " << c.frames;
        s.stop();
        EXPECT_FALSE(s.isPlaying());
    }
}

// The first `setVolume` leaves no record because nothing plays yet; its 0.8 shows up in the play
// call. The one-shot is scaled by the source's volume, 0.5 * 0.8 = 0.4, and the later 2 is clamped
// to 1 and sent at once. Exact comparison works because halving a float loses nothing.
TEST_F(AudioTest, PlayStopAndOneShotsReachTheOutputOnTheSourcesChannel) {
    AudioSource& s = source("Sounds/half.wav");
    s.setVolume(0.8f);
    s.play();
    s.playOneShot(AssetRef<AudioClip>("Sounds/quarter.wav"), 0.5f);
    s.setVolume(2);
    s.stop();
    const uint32_t ch = s.channel();
    const std::vector<std::tuple<std::string, uint32_t, std::string, float>> expected = {
        {"play", ch, "Sounds/half.wav", 0.8f}, {"once", ch, "Sounds/quarter.wav", 0.4f}, {"volume", ch, "", 1}, {"stop", ch, "", 0}};
    ASSERT_EQ(calls.size(), expected.size());
    for (size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(std::tie(calls[i].what, calls[i].channel, calls[i].clip, calls[i].volume),
                  std::tie(std::get<0>(expected[i]), std::get<1>(expected[i]), std::get<2>(expected[i]),
                           std::get<3>(expected[i])))
            << i;
}

TEST_F(AudioTest, OneShotCountsAsPlayingAndLeavesTheClipAlone) {
    AudioSource& s = source("Sounds/half.wav");
    s.playOneShot(AssetRef<AudioClip>("Sounds/quarter.wav"));
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.clip.path(), "Sounds/half.wav");
    frames(3, 0.1);
    EXPECT_FALSE(s.isPlaying());
}

// Setting `playOnAwake` on an active object starts nothing by itself, so the object is hidden and
// shown again to wake the source.
TEST_F(AudioTest, ShowPlaysOnAwakeHideStops) {
    AudioSource& s = source("Sounds/half.wav", true);
    s.playOnAwake = true;
    s.gameObject().setActive(false);
    s.gameObject().setActive(true);
    EXPECT_TRUE(s.isPlaying());
    s.gameObject().setActive(false);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(calls.back().what, "stop");
}

TEST_F(AudioTest, MissingSoundIsSilenceAndTheSceneStillLoads) {
    eng.loadSceneNow(0);  // its music source names a missing file
    auto* music = eng.find("Music")->getComponent<AudioSource>();
    EXPECT_FLOAT_EQ(music->volume, 1) << "3 in the file, clamped";
    EXPECT_FALSE(music->isPlaying());
    music->play();
    music->playOneShot(music->clip);
    EXPECT_FALSE(music->isPlaying());
    for (const Call& c : calls) EXPECT_NE(c.what, "loop");
    EXPECT_FALSE(preloadClip(music->clip));
}

// The second request succeeds from the loaded state without reaching the output, and an empty
// reference is refused.
TEST_F(AudioTest, PreloadGoesToTheOutputOnce) {
    AssetRef<AudioClip> clip("Sounds/quarter.wav");
    EXPECT_TRUE(preloadClip(clip));
    EXPECT_TRUE(preloadClip(clip));
    EXPECT_TRUE(clip->isLoaded());
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const Call& c) { return c.what == "preload"; }), 1);
    EXPECT_FALSE(preloadClip(AssetRef<AudioClip>()));
}

// The steps share one source, so their order matters: the refused NaN must leave the 1 that the
// 1.7 step was clamped to.
TEST_F(AudioTest, VolumeIsClampedAndNotANumberRefused) {
    AudioSource& s = source("Sounds/half.wav");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (auto [set, expected] : std::vector<std::pair<float, float>>{{0.3f, 0.3f}, {-1, 0}, {1.7f, 1}, {nan, 1}}) {
        s.setVolume(set);
        EXPECT_FLOAT_EQ(s.volume, expected) << set;
    }
}

}  // namespace
}  // namespace engine
