#pragma once
// The engine's sound sources played through the sound player: each source channel gets a mixer channel of
// its own for its main voice (with the source's volume; a looping clip repeats until stopped), and one
// shots borrow further mixer channels, handed back once they have finished. Silent when audio is closed.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/backends/sdl/sound_player.h"

namespace engine {

class SdlAudioOutput : public AudioOutput {
public:
    explicit SdlAudioOutput(SoundPlayer& player) : player_(player) {}

    void preload(const AudioClip& clip) override;
    void play(uint32_t channel, const AudioClip& clip, float volume, bool loop) override;
    void playOneShot(uint32_t channel, const AudioClip& clip, float volume) override;
    void stop(uint32_t channel) override;
    void setVolume(uint32_t channel, float volume) override;

    // Voices of the channel sounding now, the main one and one shots (for tests and tools).
    int soundingVoices(uint32_t channel) const;

private:
    struct Voices {
        int main = -1;
        std::vector<int> oneShots;
    };
    Voices& voices(uint32_t channel) { return channels_[channel]; }
    void releaseFinished(Voices& v);

    SoundPlayer& player_;
    std::unordered_map<uint32_t, Voices> channels_;
};

}  // namespace engine
