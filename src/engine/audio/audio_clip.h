#pragma once
// A sound file under the asset folder. Its duration comes from the WAV header; for any other format (OGG...)
// from a sidecar file "<clip path>.json" holding {"duration": seconds}, else kDefaultDuration with a log
// line. A missing or unreadable file gives a silent clip (`missing()`), logged once, never an error.
#include <memory>
#include <string>

#include "engine/base/asset_ref.h"
#include "engine/render/asset_helpers.h"

namespace engine {

class AudioClip {
public:
    static constexpr float kDefaultDuration = 1.0f;
    AudioClip(std::string path, float durationSeconds, bool missing)
        : path_(std::move(path)), duration_(durationSeconds), missing_(missing) {}
    const std::string& path() const { return path_; }
    float duration() const { return duration_; }
    bool missing() const { return missing_; }
    bool isLoaded() const { return loaded_; }

private:
    friend bool preloadClip(const AssetRef<AudioClip>& clip);
    std::string path_;
    float duration_;
    bool missing_;
    bool loaded_ = false;
};

// Reads the clip's duration as described above; never throws.
std::shared_ptr<AudioClip> loadAudioClipFile(const std::string& resourcePath);

// Loads the clip's sound data ahead of playing (through the audio output). False for an empty or missing clip.
bool preloadClip(const AssetRef<AudioClip>& clip);

// A scene naming a missing sound still loads; the clip plays silence.
template <>
struct FieldCodec<AssetRef<AudioClip>> : LenientAssetCodec<AudioClip> {};

}  // namespace engine
