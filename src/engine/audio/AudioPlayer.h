#pragma once

#include "engine/audio/AudioDevice.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

/// Names one playing of an effect.
using EffectId = int;
inline constexpr EffectId kNoEffect = -1;

/// Plays sound effects and one piece of background music, all named by asset path. Safe from any thread.
/// A sound that cannot be had is reported as bad content, also when there is no device to play it on.
/// It needs `files()`, and while it lives `audio()` gives it.
class AudioPlayer {
public:
    /// How loud a file is played at full volume. The rest is room for sounds to overlap without clipping.
    static constexpr float kOutputLevel = 0.3f;

    using Listener = std::function<void(const std::string& path)>;

    explicit AudioPlayer(AudioOutput output, int periodFrames = AudioDevice::kDefaultPeriodFrames);
    ~AudioPlayer();

    AudioDevice& device() { return m_device; }

    /// Decodes an effect ahead of its first playing; false when it cannot be had.
    bool preloadEffect(const std::string& path);
    /// Plays an effect once. Answers `kNoEffect` when it cannot be had.
    EffectId playEffect(const std::string& path, float gain = 1.0f);
    /// Fades the effect out at once; does nothing when it has ended.
    void stopEffect(EffectId effect);

    bool preloadBackgroundMusic(const std::string& path);
    /// Plays the music in place of any other.
    void playBackgroundMusic(const std::string& path, bool loop);
    void stopBackgroundMusic();
    /// The path of the music that was started last, or empty once it has been stopped.
    std::string backgroundMusic() const;

    /// Volumes run from 0 to 1.
    void setEffectsVolume(float volume);
    float effectsVolume() const { return m_effectsVolume; }
    void setBackgroundMusicVolume(float volume);
    float backgroundMusicVolume() const { return m_musicVolume; }

    /// Holds the effects and the music while the application is in the background.
    void pause();
    void resume();

    /// Tells `listener` of each effect and music that starts, on the thread that starts it.
    /// The listener must not call the player.
    void setListener(Listener listener);

private:
    struct Sounds;

    bool isAudible() const { return m_device.output() == AudioOutput::Speakers; }

    AudioDevice m_device;
    std::atomic<float> m_effectsVolume = 1.0f;
    std::atomic<float> m_musicVolume = 1.0f;

    mutable std::mutex m_mutex;
    std::unique_ptr<Sounds> m_sounds;
    std::string m_musicPath;
    EffectId m_lastEffect = 0;
    Listener m_listener;
};

AudioPlayer& audio();

} // namespace engine
