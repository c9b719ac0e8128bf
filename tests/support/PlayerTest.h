#pragma once

#include "data/player/CUserData.h"
#include "services/plugins/CEconomyPlugin.h"
#include "services/plugins/CPluginManager.h"
#include "support/GameTest.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"
#include "ui/cards/CardList.h"

namespace melorune {

/// A game test that begins on the home page, with no dialog in the way.
class PlayerTest : public GameTest {
protected:
    struct Purse {
        int gold = 0;
        int diamonds = 0;
    };

    PlayerTest() { config().window.reset(); }

    bool begin() { return begin(Purse()); }
    bool begin(Purse purse) {
        if (!startAtHome() || !seconds(1)) {
            return false;
        }
        plugin<CEconomyPlugin>().GainGold(purse.gold);
        plugin<CEconomyPlugin>().GainDiamond(purse.diamonds);
        return true;
    }

    /// Presses, and waits for the animations that the press began.
    bool click(std::string_view name) { return press(name) && seconds(1); }

    /// Plays that many tiles of a song, slips, and declines to continue.
    bool playToResult(int levelId, int tiles) {
        return level(levelId) && play(tiles) && wrong() &&
               until([this] { return isOpen(eUI::Relive) || isOpen(eUI::Success); }) &&
               (isOpen(eUI::Success) || (back() && until(eUI::Success)));
    }

    static eUI front() { return UIManager::instance().Top(); }

    /// The card list of an open tab page.
    static CardList* listOf(eUI page) {
        engine::Node* const holder = seek(page, "listHolder");
        return holder && !holder->children().empty()
                   ? dynamic_cast<CardList*>(holder->children().front().get())
                   : nullptr;
    }
};

} // namespace melorune
