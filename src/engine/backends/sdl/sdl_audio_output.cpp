/*
 * Keeps, for each source channel, one lasting main voice and a list of passing one shots, all on
 * channels opened from the player. An entry appears with the first sound played; stopping, volume
 * changes and counting only look it up, so they do nothing for a channel that never played.
 */
#include "engine/backends/sdl/sdl_audio_output.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"

namespace engine {

void SdlAudioOutput::preload(const AudioClip& clip) {
    if (!clip.missing()) player_.preload(clip.path());
}

void SdlAudioOutput::play(uint32_t channel, const AudioClip& clip, float volume, bool loop) {
    if (!player_.available() || clip.missing()) return;
    Voices& v = voices(channel);
    if (v.main < 0) v.main = player_.openChannel();
    player_.play(v.main, clip.path(), volume, loop ? -1 : 0);
}

void SdlAudioOutput::playOneShot(uint32_t channel, const AudioClip& clip, float volume) {
    if (!player_.available() || clip.missing()) return;
    Voices& v = voices(channel);
    // Finished shots are handed back before another channel is asked for, so theirs can serve
    // again.
    releaseFinished(v);
    const int shot = player_.openChannel();
    if (shot < 0) return;
    v.oneShots.push_back(shot);
    player_.play(shot, clip.path(), volume);
}

// The main voice keeps its channel for the next play, while one shots give theirs up even in
// mid-sound.
void SdlAudioOutput::stop(uint32_t channel) {
    auto it = channels_.find(channel);
    if (it == channels_.end()) return;
    Voices& v = it->second;
    if (v.main >= 0) player_.stop(v.main);
    for (int shot : v.oneShots) player_.closeChannel(shot);
    v.oneShots.clear();
}

// One shots keep the volume they started with.
void SdlAudioOutput::setVolume(uint32_t channel, float volume) {
    auto it = channels_.find(channel);
    if (it != channels_.end() && it->second.main >= 0) player_.setVolume(it->second.main, volume);
}

int SdlAudioOutput::soundingVoices(uint32_t channel) const {
    auto it = channels_.find(channel);
    if (it == channels_.end()) return 0;
    int n = it->second.main >= 0 && player_.isPlaying(it->second.main) ? 1 : 0;
    for (int shot : it->second.oneShots) n += player_.isPlaying(shot) ? 1 : 0;
    return n;
}

void SdlAudioOutput::releaseFinished(Voices& v) {
    // The test also closes the channel, just as its number leaves the list.
    std::erase_if(v.oneShots, [&](int shot) {
        if (player_.isPlaying(shot)) return false;
        player_.closeChannel(shot);
        return true;
    });
}

}  // namespace engine
