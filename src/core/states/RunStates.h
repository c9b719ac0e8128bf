#pragma once

#include "core/states/GameState.h"

namespace melorune {

struct CLevelInfo;

/// What a song and a hall challenge share: bringing a run that has been paid for on screen, and pausing it.
class RunLoadingState : public GameState {
public:
    /// Stops the board and opens the pause dialog.
    static void onPause(bool arena);

protected:
    explicit RunLoadingState(int levelId) : m_levelId(levelId) {}

    int levelId() const { return m_levelId; }

    /// Calls `onLoaded` at once or, under the top bar, when that has shown the lives being spent.
    void load(void (*onLoaded)(const CLevelInfo&)) const;

private:
    static void loadRes();

    int m_levelId;
};

/// A song being played.
class CGameBattleState : public RunLoadingState {
public:
    explicit CGameBattleState(int level) : RunLoadingState(level) {}

    void onEnter() override { loadBattle(); }

private:
    void loadBattle() const;
    static void onBattleLevelLoaded(const CLevelInfo& level);
};

/// A hall challenge being played.
class CGameArenaState : public RunLoadingState {
public:
    explicit CGameArenaState(int hall) : RunLoadingState(hall) {}

    void onEnter() override { loadArena(); }

private:
    void loadArena() const { load(onArenaLevelLoaded); }
    static void onArenaLevelLoaded(const CLevelInfo& hall);
};

} // namespace melorune
