#pragma once
// Where sound sources send their sound. One channel per source: a channel has one main voice (play replaces
// it) and any number of one-shot voices over it; stop silences all of them. The desktop backend implements
// this; the default output plays nothing, and the sources keep their whole state readable either way.
#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void preload(const AudioClip&) {}
    virtual void play(uint32_t channel, const AudioClip& clip, float volume, bool loop) = 0;
    virtual void playOneShot(uint32_t channel, const AudioClip& clip, float volume) = 0;
    virtual void stop(uint32_t channel) = 0;
    // The main voice's volume; one shots keep the volume they started with.
    virtual void setVolume(uint32_t channel, float volume) = 0;
};

class SilentAudioOutput : public AudioOutput {
public:
    void play(uint32_t, const AudioClip&, float, bool) override {}
    void playOneShot(uint32_t, const AudioClip&, float) override {}
    void stop(uint32_t) override {}
    void setVolume(uint32_t, float) override {}
};

AudioOutput& audioOutput();
// Installs the output every source uses from now on; nullptr restores the silent one. Returns the previous.
std::unique_ptr<AudioOutput> setAudioOutput(std::unique_ptr<AudioOutput> output);

}  // namespace engine
