#pragma once
// A sound source: one output channel. It plays in real time (the frame loop's real clock), so sounds go on
// while the time scale is 0; a non-looping clip stops counting as playing once its duration has passed.
// Hiding the object stops it; showing it plays the clip again when playOnAwake is set.
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/registry.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource();
    AssetRef<AudioClip> clip;
    float volume = 1;  // 0..1
    bool loop = false;
    bool playOnAwake = true;

    // Clamped to 0..1; a value that is not a number is refused with a log line.
    void setVolume(float v);
    // Starts `clip` from its beginning on the main voice, replacing what it played.
    void play();
    // Silences the main voice and every one shot.
    void stop();
    bool isPlaying() const;
    // Plays `once` over whatever plays, at volume x volumeScale (0..1), without touching `clip`.
    void playOneShot(const AssetRef<AudioClip>& once, float volumeScale = 1);
    uint32_t channel() const { return channel_; }

protected:
    void onWake() override;
    void onShow() override;
    void onHide() override { stop(); }
    void onDestroy() override { stop(); }

private:
    double now() const;
    const AudioClip* usable(const AssetRef<AudioClip>& ref) const;
    uint32_t channel_;
    bool mainPlaying_ = false;
    double mainEnd_ = 0;
    std::vector<double> oneShotEnds_;
};

}  // namespace engine
