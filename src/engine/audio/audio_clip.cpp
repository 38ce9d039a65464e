/*
 * Finds out how long a sound lasts without decoding it and builds the clip from that.
 * loadAudioClipFile chooses by file ending between walking the WAV chunks and asking the sidecar.
 * Missing files and bad headers become a log line and a silent clip. The sound data itself is left
 * to preloadClip and the audio output.
 */
#include "engine/audio/audio_clip.h"

#include <cstring>
#include <fstream>
#include <optional>

#include "engine/audio/audio_output.h"
#include "engine/base/json_text.h"
#include "engine/core/assets.h"
#include "engine/core/loader.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// Little-endian whatever the host: 44 AC 00 00 gives 44100. The top byte is cast first because
// shifting a value of 128 or more by 24 would not fit a signed int.
uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }

// Seconds of sound in a RIFF/WAVE file: data bytes over bytes per second. Nothing for a file that is not one.
std::optional<float> wavDuration(std::ifstream& in, std::string& why) {
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0) {
        why = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    uint32_t byteRate = 0;
    unsigned char chunk[8];
    // Walks chunk by chunk, as others may stand before or between the two that matter; fewer than
    // 8 bytes left ends the search.
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        const uint32_t size = le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) break;
            byteRate = le32(fmt + 8);
            // Skips what a longer format chunk holds beyond the 16 bytes read, plus padding: 2
            // bytes for a size of 18.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Data before any format chunk has no rate to divide by. Otherwise 176400 bytes at
            // 88200 per second give 2 s.
            if (byteRate == 0) break;
            return static_cast<float>(size) / static_cast<float>(byteRate);
        } else {
            in.seekg(size + (size & 1), std::ios::cur);  // chunks are padded to even sizes
        }
    }
    why = "WAV file without a usable format and data chunk";
    return std::nullopt;
}

std::optional<float> sidecarDuration(const std::string& resourcePath) {
    // Having no sidecar is normal, so it gets no warning here.
    if (!Assets::exists(resourcePath + ".json")) return std::nullopt;
    const std::string file = Assets::fullPath(resourcePath + ".json");
    try {
        const Json doc = readJsonFile(file);
        if (doc.is_object() && doc.contains("duration") && doc["duration"].is_number() && doc["duration"].get<float>() >= 0)
            return doc["duration"].get<float>();
        log().warn("{}: expected {{\"duration\": seconds}}", file);
    } catch (const LoadError& e) {
        log().warn("{}", e.what());
    }
    return std::nullopt;
}

bool endsWith(const std::string& s, const char* tail) {
    const size_t n = std::strlen(tail);
    // The size test comes first, or size() - n would wrap for a short string. Case counts: "a.WAV"
    // does not match ".wav".
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

}  // namespace

std::shared_ptr<AudioClip> loadAudioClipFile(const std::string& resourcePath) {
    const std::string file = Assets::fullPath(resourcePath);
    std::ifstream in(file, std::ios::binary);
    // A path containing ".." counts as missing even when the file opens.
    if (resourcePath.find("..") != std::string::npos || !in) {
        log().warn("sound file missing: {} (plays silence)", file);
        return std::make_shared<AudioClip>(resourcePath, 0.0f, true);
    }
    if (endsWith(resourcePath, ".wav")) {
        std::string why;
        if (auto d = wavDuration(in, why)) return std::make_shared<AudioClip>(resourcePath, *d, false);
        log().warn("sound file unreadable: {}: {} (plays silence)", file, why);
        return std::make_shared<AudioClip>(resourcePath, 0.0f, true);
    }
    if (auto d = sidecarDuration(resourcePath)) return std::make_shared<AudioClip>(resourcePath, *d, false);
    log().info("{}: no {}.json with its duration; taken as {} s", file, resourcePath, AudioClip::kDefaultDuration);
    return std::make_shared<AudioClip>(resourcePath, AudioClip::kDefaultDuration, false);
}

template <>
std::shared_ptr<AudioClip> loadAsset<AudioClip>(const std::string& path) {
    return cachedAsset<AudioClip>(path, loadAudioClipFile);
}

bool preloadClip(const AssetRef<AudioClip>& ref) {
    AudioClip* clip = ref.get();
    if (!clip || clip->missing()) return false;
    // The flag keeps later calls from preloading the same clip again.
    if (!clip->loaded_) audioOutput().preload(*clip);
    clip->loaded_ = true;
    return true;
}

}  // namespace engine
