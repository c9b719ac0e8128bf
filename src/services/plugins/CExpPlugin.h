#pragma once

#include "core/TopBarInfo.h"
#include "services/plugins/IPlugin.h"
#include "services/plugins/LevelUpInfo.h"

#include <cstdint>
#include <optional>

namespace melorune {

struct CLevelRecord;

/// The player's experience and level. A new level is announced to the other plugins two seconds after it
/// was reached.
class CExpPlugin : public IPlugin {
public:
    static constexpr std::string_view kKind = pluginKind::kExp;

    CExpPlugin();

    std::string_view GetKind() const override { return kKind; }
    void Update(float dt) override;
    /// The game is closing: a new level that is still to be announced pays its lives and opens its songs now.
    void announceBeforeExit();

    int level() const { return m_level; }
    /// Within the current level.
    int exp() const { return m_exp; }
    /// Before the last gain.
    int previousLevel() const { return m_previousLevel; }
    int previousExp() const { return m_previousExp; }
    /// What completes the level; at the top level, the experience itself.
    int getNextLevelExp() const { return m_nextLevelExp.value_or(m_exp); }

    /// The level part of a top-bar record.
    TopBarInfo::Level levelInfo() const;
    /// The top bar has been told of the last change.
    void clearExpChanged() { m_expChanged = false; }

    /// What a finished run earns. Changes nothing.
    static int getCanIncreaseEX(const CLevelRecord& run);
    /// The experience that a score is worth in a song of that difficulty; at least 1.
    static int calculate(int musicLevel, int score, bool arena);

    /// Both answer whether the level rose.
    bool increaseEx(const CLevelRecord& run);
    bool increaseEx(int amount);
    /// After an update of the app, which may have added levels: rises by one at most, and opens the level-up
    /// dialog itself.
    bool updateVersion() { return judgeUpdateVersion(); }

    /// What reaching the current level has brought.
    LevelUpInfo describeLevelUp() const;
    /// Hands the current level's `LevelUpInfo` to the level-up and songs-unlocked dialogs.
    void notifyUI() const;

private:
    /// Spends `exp` on as many levels as it completes and keeps the rest.
    bool judgeExp(int exp);
    bool judgeUpdateVersion();
    bool levelComplete(int exp) const { return m_nextLevelExp && exp >= *m_nextLevelExp; }
    void raiseLevel();
    void setExp(int exp);

    int m_level;
    int m_exp;
    /// None at the top level.
    std::optional<int> m_nextLevelExp;
    int m_previousLevel;
    int m_previousExp;
    bool m_expChanged = false;
    /// The Unix second from which a new level may be announced.
    std::optional<std::int64_t> m_announceAt;
    bool m_levelUpDialogDue = false;
};

} // namespace melorune
