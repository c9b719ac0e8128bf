#pragma once

#include "ui/UIDialog.h"

namespace melorune {

/// Shows the player's level, the way to the next one, and what that will bring.
class UIStoreLevel : public UIDialog {
public:
    bool init() override;
    /// Takes a `LevelUpInfo`.
    void Notify(Payload record) override;

private:
    void showProgress(int exp, int needed);
    void showTopLevel();
    /// `position` counts from 1.
    void updateMusic(int position, int songId);
    void showLine(int position, std::string_view text);

    engine::Size m_barFullSize;
};

} // namespace melorune
