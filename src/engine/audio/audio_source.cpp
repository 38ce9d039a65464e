/*
 * Keeps a source's own record of what should be sounding, as end times on the real-time clock, and
 * sends starts, stops and volumes to the audio output under the source's channel number. The main
 * voice and the one shots share that channel but are tracked apart. Whether something plays is
 * worked out from the record, without asking the output.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_output.h"
#include "engine/core/engine.h"
#include "engine/base/log.h"

namespace engine {
namespace {
uint32_t nextChannel = 0;
}

AudioSource::AudioSource() : channel_(++nextChannel) {}

double AudioSource::now() const { return engine().time().realtimeSinceStartup; }

// The field is public and can be filled without setVolume(), so it is checked again here; not a
// number becomes full volume.
void AudioSource::onWake() { volume = std::isnan(volume) ? 1.0f : clamp01(volume); }

void AudioSource::onShow() {
    if (playOnAwake && !clip.empty()) play();
}

void AudioSource::setVolume(float v) {
    if (std::isnan(v)) {
        log().warn("sound source on '{}': volume {} refused; keeping {}", gameObject().path(), v, volume);
        return;
    }
    volume = clamp01(v);
    if (mainPlaying_) audioOutput().setVolume(channel_, volume);
}

const AudioClip* AudioSource::usable(const AssetRef<AudioClip>& ref) const {
    const AudioClip* c = ref.get();
    if (c && c->missing()) {
        warnOnce("sound source on '" + gameObject().path() + "': sound file '" + c->path() + "' is missing; silent");
        return nullptr;
    }
    return c;
}

void AudioSource::play() {
    if (mainPlaying_) audioOutput().stop(channel_);
    // Cleared before the clip is looked up, so a missing clip leaves the source stopped.
    mainPlaying_ = false;
    const AudioClip* c = usable(clip);
    if (!c) return;
    audioOutput().play(channel_, *c, clamp01(volume), loop);
    mainPlaying_ = true;
    // A 2 s clip started at 10 counts as playing until just before 12; isPlaying() ignores this
    // end while loop is set.
    mainEnd_ = now() + c->duration();
}

void AudioSource::stop() {
    // Asked before the record is cleared, because isPlaying() reads it.
    if (isPlaying()) audioOutput().stop(channel_);
    mainPlaying_ = false;
    oneShotEnds_.clear();
}

bool AudioSource::isPlaying() const {
    const double t = now();
    if (mainPlaying_ && (loop || t < mainEnd_)) return true;
    return std::any_of(oneShotEnds_.begin(), oneShotEnds_.end(), [t](double end) { return t < end; });
}

void AudioSource::playOneShot(const AssetRef<AudioClip>& once, float volumeScale) {
    const AudioClip* c = usable(once);
    if (!c) return;
    const float scale = std::isnan(volumeScale) ? 1.0f : clamp01(volumeScale);
    audioOutput().playOneShot(channel_, *c, clamp01(volume) * scale);
    const double t = now();
    // Ended entries go at each new one shot, so the list does not grow with every sound played.
    std::erase_if(oneShotEnds_, [t](double end) { return end <= t; });
    oneShotEnds_.push_back(t + c->duration());
}

}  // namespace engine

using engine::AudioSource;
ENGINE_REGISTER(AudioSource) {
    type.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake);
}
