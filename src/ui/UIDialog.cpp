/*
 * Opens and closes dialogs around the layout's two animations, "open" and "close". The usual way
 * out is a click that starts the closing animation behind a touch shield, whose end then calls
 * close.
 */
#include "ui/UIDialog.h"

#include "core/CLogic.h"
#include "ui/UIManager.h"

#include <limits>

namespace melorune {

bool UIDialog::openLayout(std::string_view file, std::function<void()> onOpened) {
    if (!loadRoot(file)) {
        return false;
    }
    // Comes before the animation, so touches are held back while it plays.
    swallowTouches();
    if (timeline().hasAnimation("open")) {
        timeline().play("open", std::move(onOpened));
    }
    return true;
}

void UIDialog::close() {
    UIManager& screens = UIManager::instance();
    // Does nothing once this dialog has left the scene or another object has its id.
    if (screens.GetUI(id()) != this) {
        return;
    }
    if (isInFront()) {
        // Only this way asks popFromUIStack, which may refuse.
        screens.Pop(id(), false);
    } else {
        screens.close(id());
    }
}

void UIDialog::playClosing(std::function<void()> action) {
    ignoreTouches();
    timeline().play("close", std::move(action));
}

void UIDialog::closeOnClick(std::string_view buttonName, std::function<void()> onClosed) {
    button(buttonName).onClick([this, onClosed = std::move(onClosed)] {
        playClosing([this, onClosed] {
            logic().playBtnEffect();
            close();
            if (onClosed) {
                onClosed();
            }
        });
    });
}

void UIDialog::ignoreTouches() {
    const auto shield = engine::make<Node>();
    shield->swallowTouches();
    addChild(shield, std::numeric_limits<int>::max());
}

} // namespace melorune
