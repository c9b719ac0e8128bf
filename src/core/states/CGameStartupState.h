#pragma once

#include "core/states/GameState.h"

namespace melorune {

/// The first state: it counts the launch, and leads to the opening screen or straight home.
class CGameStartupState : public GameState {
public:
    void onEnter() override;

private:
    static void loadRes();
    static void noteLaunchDay();
    static void Report();
};

} // namespace melorune
