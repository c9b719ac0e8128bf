#pragma once

#include "core/CSingleton.h"

#include <memory>
#include <string>

namespace melorune {

class KWaveMixEngine;

/// The front of the low-latency mixer. An answer of false means that the mixer did not take the request,
/// and the caller turns to the engine's effect player.
class SimpleAudioMixEngine : public CSingleton<SimpleAudioMixEngine> {
public:
    SimpleAudioMixEngine();
    ~SimpleAudioMixEngine() override;

    static SimpleAudioMixEngine& getInstance() { return instance(); }

    /// Plays a preloaded sample at `volume` times the player's effects volume. Every note lasts as long as
    /// its sample, whatever the duration.
    bool playEffect(const std::string& name, float duration, float volume);
    bool preloadEffect(const std::string& name);
    void preloadFinished();

    bool IsMixing() const;
    void Pause();
    void Resume();
    /// Ends mixing for good and waits for the mixer's threads.
    void stop();

    /// The player's mixing switch, 0 or 1. A change counts from the next start.
    int getUserEnableMix() const;
    void setUserEnableMix(int value);
    /// Whether the settings may offer that switch.
    bool getEnableMixSwitch() const;
    bool getEnableDecodeProcessing() const;
    int getLowScoreVol() const;

    /// The mixer itself, for its self-test; null when the app has no assets to mix.
    KWaveMixEngine* engine() { return m_engine.get(); }

private:
    std::unique_ptr<KWaveMixEngine> m_engine;
};

} // namespace melorune
