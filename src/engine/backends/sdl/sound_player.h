#pragma once
// Sound through SDL_mixer, opened once for the program (a second player stays silent). Each sound source takes a channel of its own. When
// audio cannot open (no sound card) every call is a quiet no-op and nothing reads as playing.
#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    bool available() const { return open_; }

    // A free channel, growing the mixer as needed; -1 without audio.
    int openChannel();
    // Stops the channel and hands it back for reuse.
    void closeChannel(int channel);

    // Loads a clip (resource path) ahead of its first play; false when it cannot be read.
    bool preload(const std::string& clip);
    // Volume 0..1; repeats: extra plays after the first, -1 for endless. Replaces what the channel played.
    bool play(int channel, const std::string& clip, float volume, int repeats = 0);
    void stop(int channel);
    bool isPlaying(int channel) const;
    void setVolume(int channel, float volume);

    // One music track at a time, looping until stopped.
    bool playMusic(const std::string& track, float volume);
    void stopMusic();
    bool isMusicPlaying() const;

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    };
    struct MusicFree {
        void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
    };
    Mix_Chunk* chunk(const std::string& clip);
    bool validChannel(int channel) const;

    bool open_ = false;
    std::vector<bool> channelInUse_;
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> chunks_;
    std::unordered_set<std::string> failed_;
    std::unique_ptr<Mix_Music, MusicFree> music_;
};

}  // namespace engine
