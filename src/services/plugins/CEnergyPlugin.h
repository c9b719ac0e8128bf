#pragma once

#include "services/plugins/IPlugin.h"

#include <cstdint>

namespace melorune {

/// The player's lives, which runs cost and which come back one at a time, also while the game is closed.
class CEnergyPlugin : public IPlugin {
public:
    static constexpr std::string_view kKind = pluginKind::kEnergy;

    CEnergyPlugin();

    std::string_view GetKind() const override { return kKind; }
    /// Adds the lives that are due and tells the top bar and the life store.
    void Update(float dt) override;
    /// Takes up the new level's limits and pays the lives of every level passed.
    void onLevelChanged(int level) override;

    /// May exceed `maxLives`.
    int lives() const { return m_lives; }
    int maxLives() const { return m_maxLives; }

    /// Takes the lives if there are that many.
    bool decreaseEnergy(int count);
    /// Adds lives beyond the maximum too.
    void addEnergy(int count);
    /// Adds lives up to the maximum.
    void increaseEnergy(int count);
    void addADReward();

private:
    void updateSelf();
    /// Restarts the countdown as if `elapsed` seconds of it had passed.
    void startRecovery(std::int64_t elapsed);
    void notifyUI(int secondsLeft) const;
    void setLives(int lives);
    void setLastRecovery(std::int64_t time);

    static constexpr int kDefaultMaxLives = 10;
    static constexpr int kDefaultRecoverySeconds = 1000;

    int m_level;
    int m_maxLives = kDefaultMaxLives;
    int m_recoverySeconds = kDefaultRecoverySeconds;
    std::int64_t m_lastRecovery;
    int m_lives;
    bool m_recovering = false;
};

} // namespace melorune
