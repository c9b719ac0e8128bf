#pragma once

#include "analytics/records/CUIShowArchive.h"
#include "data/player/CUserData.h"
#include "services/plugins/Diamond_SouceFrom.h"
#include "ui/UIManager.h"

// The ways into the stores that several screens share.
namespace melorune {

inline void openDiamondStore(Diamond_SouceFrom from) {
    CUserData::instance().setClickDiamond(static_cast<int>(from));
    UIManager::instance().Push(eUI::StoreDiamond);
}

/// For a player who wanted something and lacks the gold.
inline void openGoldStoreForShortfall() {
    CUserData::instance().setClickCoin(true);
    UIManager::instance().Push(eUI::StoreCoin);
}

/// The counters of a top bar.
inline void onGoldButton() {
    UIManager::instance().Push(eUI::StoreCoin);
    reportScreen(ShowTab::None, ShowArea::GoldButton, ShowAction::Tapped);
}

inline void onDiamondButton() {
    openDiamondStore(Diamond_SouceFrom::DiamondButton);
    reportScreen(ShowTab::None, ShowArea::DiamondButton, ShowAction::Tapped);
}

} // namespace melorune
