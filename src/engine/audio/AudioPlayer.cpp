/*
 * Plays effects on the channels of SDL_mixer and music on its music stream, loading files on first
 * use into two caches keyed by path. A play call takes the mutex, fetches the sound through
 * obtain, which lets go of the mutex while it reads and decodes, and then starts it. The channel
 * table remembers the id and gain last given to a channel, for later stops and volume changes.
 * Without speakers the ids and listener calls stay the same, but the mixer is left alone.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/io/Files.h"
#include "engine/io/Log.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <map>

namespace engine {
namespace {

constexpr int kEffectChannels = 48;
constexpr int kAllChannels = -1;
constexpr int kLoopForever = -1;
/// Long enough to avoid a click.
constexpr int kStopFadeMilliseconds = 40;

AudioPlayer* livingPlayer = nullptr;

/// A file that was asked for. Without a device it is only known to exist.
template <typename Decoded, void (*kFree)(Decoded*)>
struct Sound {
    struct Free {
        void operator()(Decoded* sound) const { kFree(sound); }
    };

    bool usable = false;
    /// Music is decoded as it plays, from here rather than from the disk.
    std::unique_ptr<std::string> encoded;
    // Declared after the bytes and so destroyed before them, since music reads from them until it
    // is freed.
    std::unique_ptr<Decoded, Free> decoded;
};

using Effect = Sound<Mix_Chunk, Mix_FreeChunk>;
using Music = Sound<Mix_Music, Mix_FreeMusic>;

void decode(Effect& effect, SDL_RWops* source) {
    effect.decoded.reset(Mix_LoadWAV_RW(source, SDL_TRUE));
    effect.encoded.reset();
}

void decode(Music& music, SDL_RWops* source) {
    music.decoded.reset(Mix_LoadMUS_RW(source, SDL_TRUE));
}

// Without a device a file that exists counts as usable, even if it could not be decoded. The bytes
// sit behind a pointer, so their address holds when the sound is moved into the cache.
template <typename Kind>
Kind load(const std::string& path, bool audible) {
    Kind sound;
    if (!audible) {
        sound.usable = files().exists(path);
    } else if (auto bytes = files().read(path)) {
        sound.encoded = std::make_unique<std::string>(std::move(*bytes));
        decode(sound, SDL_RWFromConstMem(sound.encoded->data(), static_cast<int>(sound.encoded->size())));
        sound.usable = sound.decoded != nullptr;
    }
    return sound;
}

/// The sound, loaded on first use; null when it is unusable. The lock is let go while it loads, so that a
/// preloading thread never holds up one that plays.
template <typename Kind>
const Kind* obtain(std::map<std::string, Kind>& cache, const std::string& path, bool audible,
                   std::unique_lock<std::mutex>& lock) {
    auto known = cache.find(path);
    if (known == cache.end()) {
        lock.unlock();
        Kind sound = load<Kind>(path, audible);
        if (!sound.usable) {
            log::badContent("sound", path, files().exists(path) ? "cannot be decoded" : "no such file");
        }
        lock.lock();
        // Two threads may have loaded the same path; try_emplace keeps the first entry and the
        // later copy is dropped. Map entries do not move, so the returned pointer stays good as
        // others are added. Failures are kept too, so a bad file is not tried again.
        known = cache.try_emplace(path, std::move(sound)).first;
    }
    return known->second.usable ? &known->second : nullptr;
}

// At full gain and volume, 1 * 0.3 * 128 is 38.4, which rounds to 38. A larger gain can go beyond
// that up to the clamp: 4 * 0.3 is 1.2, cut to 1, which gives 128.
int mixerVolume(float volume) {
    return static_cast<int>(
        std::lround(std::clamp(volume * AudioPlayer::kOutputLevel, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

struct AudioPlayer::Sounds {
    struct Channel {
        EffectId effect = kNoEffect;
        float gain = 1.0f;
    };

    std::map<std::string, Effect> effects;
    std::map<std::string, Music> music;
    std::array<Channel, kEffectChannels> channels;
};

AudioPlayer::AudioPlayer(AudioOutput output, int periodFrames)
    : m_device(output, periodFrames), m_sounds(std::make_unique<Sounds>()) {
    assert(!livingPlayer);
    livingPlayer = this;
    if (isAudible()) {
        Mix_AllocateChannels(kEffectChannels);
        Mix_VolumeMusic(mixerVolume(m_musicVolume));
    }
}

AudioPlayer::~AudioPlayer() {
    livingPlayer = nullptr;
}

bool AudioPlayer::preloadEffect(const std::string& path) {
    std::unique_lock lock(m_mutex);
    return obtain(m_sounds->effects, path, isAudible(), lock) != nullptr;
}

EffectId AudioPlayer::playEffect(const std::string& path, float gain) {
    std::unique_lock lock(m_mutex);
    const Effect* const effect = obtain(m_sounds->effects, path, isAudible(), lock);
    if (!effect) {
        return kNoEffect;
    }
    ++m_lastEffect;
    if (isAudible()) {
        const int idle = Mix_GroupAvailable(kAllChannels);
        // With no idle channel the oldest sound gives up its place. Its id is then overwritten in
        // the table, so stopEffect cannot hit the newcomer by mistake.
        const int channel = idle >= 0 ? idle : std::max(Mix_GroupOldest(kAllChannels), 0);
        m_sounds->channels.at(channel) = {m_lastEffect, gain};
        Mix_Volume(channel, mixerVolume(gain * m_effectsVolume));
        Mix_PlayChannel(channel, effect->decoded.get(), 0);
    }
    if (m_listener) {
        m_listener(path);
    }
    return m_lastEffect;
}

void AudioPlayer::stopEffect(EffectId effect) {
    const std::scoped_lock lock(m_mutex);
    const auto& channels = m_sounds->channels;
    const auto channel = std::ranges::find(channels, effect, &Sounds::Channel::effect);
    // Unused channels hold kNoEffect and would match a search for it, hence the first test. The id
    // of an ended sound may still be found, but fading an idle channel does nothing.
    if (effect != kNoEffect && channel != channels.end()) {
        Mix_FadeOutChannel(static_cast<int>(channel - channels.begin()), kStopFadeMilliseconds);
    }
}

bool AudioPlayer::preloadBackgroundMusic(const std::string& path) {
    std::unique_lock lock(m_mutex);
    return obtain(m_sounds->music, path, isAudible(), lock) != nullptr;
}

void AudioPlayer::playBackgroundMusic(const std::string& path, bool loop) {
    // Called before locking, because it takes the same non-recursive mutex. The old music
    // therefore ends, and its path is cleared, even when the new piece proves unusable.
    stopBackgroundMusic();
    std::unique_lock lock(m_mutex);
    const Music* const music = obtain(m_sounds->music, path, isAudible(), lock);
    if (!music) {
        return;
    }
    m_musicPath = path;
    if (isAudible()) {
        Mix_PlayMusic(music->decoded.get(), loop ? kLoopForever : 0);
    }
    if (m_listener) {
        m_listener(path);
    }
}

void AudioPlayer::stopBackgroundMusic() {
    const std::scoped_lock lock(m_mutex);
    m_musicPath.clear();
    if (isAudible()) {
        Mix_HaltMusic();
    }
}

std::string AudioPlayer::backgroundMusic() const {
    const std::scoped_lock lock(m_mutex);
    return m_musicPath;
}

void AudioPlayer::setEffectsVolume(float volume) {
    const std::scoped_lock lock(m_mutex);
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (isAudible()) {
        // The stored gain is applied anew: gain 0.5 at volume 0.5 gives 0.25 * 0.3 * 128 = 9.6,
        // rounded to 10.
        for (int channel = 0; channel < kEffectChannels; ++channel) {
            Mix_Volume(channel, mixerVolume(m_sounds->channels.at(channel).gain * m_effectsVolume));
        }
    }
}

void AudioPlayer::setBackgroundMusicVolume(float volume) {
    const std::scoped_lock lock(m_mutex);
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (isAudible()) {
        Mix_VolumeMusic(mixerVolume(m_musicVolume));
    }
}

void AudioPlayer::pause() {
    const std::scoped_lock lock(m_mutex);
    if (isAudible()) {
        Mix_Pause(kAllChannels);
        Mix_PauseMusic();
    }
}

void AudioPlayer::resume() {
    const std::scoped_lock lock(m_mutex);
    if (isAudible()) {
        Mix_Resume(kAllChannels);
        Mix_ResumeMusic();
    }
}

void AudioPlayer::setListener(Listener listener) {
    const std::scoped_lock lock(m_mutex);
    m_listener = std::move(listener);
}

AudioPlayer& audio() {
    assert(livingPlayer);
    return *livingPlayer;
}

} // namespace engine
