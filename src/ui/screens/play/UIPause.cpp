/*
 * Offers to resume or quit a paused run; quitting waits for the closing animation, then opens the
 * tab the run came from.
 */
#include "ui/screens/play/UIPause.h"

#include "core/CLogic.h"

namespace melorune {

bool UIPause::init() {
    if (!openLayout("paused.csb")) {
        return false;
    }
    translate(TextBinding::Pause);
    onClick("btn_resume", [this] { close(); });
    onClick("btn_quit", [this] { fadeOutLogic(); });
    return true;
}

void UIPause::Notify(Payload record) {
    // Without a `bool` the flag stays false, and quitting leads to the music tab.
    if (const bool* const isHallRun = record.as<bool>()) {
        m_isHallRun = *isHallRun;
    }
}

void UIPause::fadeOutLogic() {
    playClosing([this] { logic().TouchHome(m_isHallRun ? eUI::HallTab : eUI::MusicTab); });
}

} // namespace melorune
