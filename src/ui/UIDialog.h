#pragma once

#include "ui/UIBase.h"

namespace melorune {

/// A screen that lies over others and keeps all touches from them.
class UIDialog : public UIBase {
protected:
    /// Loads the layout and plays its animation "open", if it has one.
    bool openLayout(std::string_view file, std::function<void()> onOpened = {});

    /// Closes this dialog, even if another has opened in front of it meanwhile.
    void close();

    /// Plays the layout's animation "close", deaf to touches, and then runs `action`, which does the closing.
    void playClosing(std::function<void()> action);

    /// Lets a click on the button play the closing animation, then the button note, and close the dialog.
    void closeOnClick(std::string_view buttonName, std::function<void()> onClosed = {});

    /// From now on no touch reaches the dialog's buttons.
    void ignoreTouches();
};

} // namespace melorune
