#pragma once

#include "ui/UIDialog.h"

namespace melorune {

/// What the three stores share: a titled sheet with the balance, three packs and a close button.
class StoreDialog : public UIDialog {
protected:
    static constexpr int kPacks = 3;

    /// The name of a node of a pack, counted from 0: "Button_buy" of pack 0 is "Button_buy1".
    static std::string ofPack(std::string_view stem, int pack) {
        return std::string(stem) + std::to_string(pack + 1);
    }

    bool openStore(std::string_view file, std::string_view closeButton);

    /// Shows the pack flying into the balance.
    void playGainAnim(int pack, std::function<void()> done);

    /// Puts a fresh store in this one's place.
    void reopen();
};

} // namespace melorune
