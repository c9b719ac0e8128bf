#pragma once

#include "core/states/GameState.h"
#include "ui/eUI.h"

namespace melorune {

/// The tab pages under the top bar.
class CGameHomeState : public GameState {
public:
    explicit CGameHomeState(eUI tab) : m_tab(tab) {}

    void onEnter() override;

private:
    eUI m_tab;
};

} // namespace melorune
