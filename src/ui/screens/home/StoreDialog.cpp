/*
 * Opens a store's sheet, plays its gain animations and replaces it with a fresh one.
 */
#include "ui/screens/home/StoreDialog.h"

#include "ui/UIManager.h"

namespace melorune {

bool StoreDialog::openStore(std::string_view file, std::string_view closeButton) {
    if (!openLayout(file)) {
        return false;
    }
    onClick(closeButton, [this] { close(); });
    return true;
}

void StoreDialog::playGainAnim(int pack, std::function<void()> done) {
    // Pack 0 plays "pack1", pack 2 plays "pack3".
    timeline().play(ofPack("pack", pack), std::move(done));
}

void StoreDialog::reopen() {
    close();
    UIManager::instance().Push(id());
}

} // namespace melorune
