/*
 * Holds the one output all sources share, starting with the silent one so that audioOutput() works
 * before a backend is installed.
 */
#include "engine/audio/audio_output.h"

namespace engine {
namespace {
std::unique_ptr<AudioOutput>& current() {
    static std::unique_ptr<AudioOutput> output = std::make_unique<SilentAudioOutput>();
    return output;
}
}  // namespace

AudioOutput& audioOutput() { return *current(); }

std::unique_ptr<AudioOutput> setAudioOutput(std::unique_ptr<AudioOutput> output) {
    auto previous = std::move(current());
    // Null is replaced, so audioOutput() can dereference unchecked.
    current() = output ? std::move(output) : std::make_unique<SilentAudioOutput>();
    return previous;
}

}  // namespace engine
