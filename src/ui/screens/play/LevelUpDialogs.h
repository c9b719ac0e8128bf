#pragma once

#include "ui/UIDialog.h"

namespace melorune {

/// Announces a new level. It pays the level's gold when it goes, and the new songs follow when it is closed.
class UILevelUp : public UIDialog {
public:
    bool init() override;
    /// Takes a `LevelUpInfo`.
    void Notify(Payload record) override;
    void popFromUIStack(bool& /*allow*/, bool /*fromBackKey*/) override { m_popped = true; }

protected:
    void onExit() override;

private:
    int m_levelGold = 0;
    bool m_popped = false; ///< Rather than torn down with the screen beneath it.
};

/// Lists the songs that a new level has opened, ready to be played.
class UIMusicUnlock : public UIDialog {
public:
    bool init() override;
    /// Takes a `LevelUpInfo`.
    void Notify(Payload record) override;
};

} // namespace melorune
