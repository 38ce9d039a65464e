#include "engine/backends/sdl/sound_player.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>

#include "engine/core/assets.h"
#include "engine/base/log.h"

namespace engine {
namespace {

int mixVolume(float volume) {
    if (!std::isfinite(volume)) return 0;
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// SDL_mixer is one global mixer: a second player would share and then close it under the first.
bool playerExists = false;

void sayNothing(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints its own lines on stderr when there is no sound card, before SDL reports the failure we log:
// its error handler is replaced by one that says nothing. SDL loads ALSA itself, so it is looked up the same way.
void quietAlsa() {
    static const bool done = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!alsa) return false;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        if (!set) return false;
        set(sayNothing);
        return true;  // the library stays loaded for SDL, which opens the same copy
    }();
    (void)done;
}

}  // namespace

SoundPlayer::SoundPlayer() {
    if (playerExists) {
        log().error("a sound player is open already: this one stays silent");
        return;
    }
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log().warn("no audio ({}): carrying on without sound", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC | MIX_INIT_OPUS);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log().warn("no audio ({}): carrying on without sound", Mix_GetError());
        Mix_Quit();
        // Shutting audio down here would wait on SDL's device hot-plug thread (over 100 ms of start-up);
        // it is shut with the rest of SDL at exit.
        return;
    }
    open_ = true;
    playerExists = true;
    Mix_AllocateChannels(0);
}

SoundPlayer::~SoundPlayer() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    playerExists = false;
}

int SoundPlayer::openChannel() {
    if (!open_) return -1;
    auto freeSlot = std::find(channelInUse_.begin(), channelInUse_.end(), false);
    int channel = int(freeSlot - channelInUse_.begin());
    if (freeSlot == channelInUse_.end()) {
        channelInUse_.push_back(true);
        Mix_AllocateChannels(int(channelInUse_.size()));
    } else {
        *freeSlot = true;
    }
    Mix_Volume(channel, MIX_MAX_VOLUME);
    return channel;
}

void SoundPlayer::closeChannel(int channel) {
    if (!validChannel(channel)) return;
    Mix_HaltChannel(channel);
    channelInUse_[std::size_t(channel)] = false;
}

bool SoundPlayer::validChannel(int channel) const {
    if (!open_) return false;
    if (channel >= 0 && std::size_t(channel) < channelInUse_.size() && channelInUse_[std::size_t(channel)]) return true;
    warnOnce("sound channel " + std::to_string(channel) + " is not open");
    return false;
}

Mix_Chunk* SoundPlayer::chunk(const std::string& clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second.get();
    if (failed_.count(clip)) return nullptr;
    std::string file = Assets::fullPath(clip);
    Mix_Chunk* loaded = Mix_LoadWAV(file.c_str());
    if (!loaded) {
        log().warn("cannot load sound {}: {}", file, Mix_GetError());
        failed_.insert(clip);
        return nullptr;
    }
    chunks_[clip].reset(loaded);
    return loaded;
}

bool SoundPlayer::preload(const std::string& clip) { return open_ && chunk(clip); }

bool SoundPlayer::play(int channel, const std::string& clip, float volume, int repeats) {
    if (!validChannel(channel)) return false;
    Mix_Chunk* c = chunk(clip);
    if (!c) return false;
    Mix_Volume(channel, mixVolume(volume));
    return Mix_PlayChannel(channel, c, repeats < 0 ? -1 : repeats) == channel;
}

void SoundPlayer::stop(int channel) {
    if (validChannel(channel)) Mix_HaltChannel(channel);
}

bool SoundPlayer::isPlaying(int channel) const {
    if (!open_ || channel < 0 || std::size_t(channel) >= channelInUse_.size()) return false;
    return Mix_Playing(channel) != 0;
}

void SoundPlayer::setVolume(int channel, float volume) {
    if (validChannel(channel)) Mix_Volume(channel, mixVolume(volume));
}

bool SoundPlayer::playMusic(const std::string& track, float volume) {
    if (!open_) return false;
    Mix_HaltMusic();
    std::string file = Assets::fullPath(track);
    music_.reset(Mix_LoadMUS(file.c_str()));
    if (!music_) {
        warnOnce("cannot load music " + file + ": " + Mix_GetError());
        return false;
    }
    Mix_VolumeMusic(mixVolume(volume));
    return Mix_PlayMusic(music_.get(), -1) == 0;
}

void SoundPlayer::stopMusic() {
    if (open_) Mix_HaltMusic();
}

bool SoundPlayer::isMusicPlaying() const { return open_ && Mix_PlayingMusic() != 0; }

}  // namespace engine
