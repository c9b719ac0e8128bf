/*
 * Claims touches that begin inside its box; turning this off installs an empty handler in its
 * place.
 */
#include "engine/widgets/Panel.h"

namespace engine {

Panel::Panel(Color color, Size size) : Fill(color, size) {}

void Panel::setTouchEnabled(bool enabled) {
    TouchHandler handler;
    if (enabled) {
        handler.began = [this](const Touch& touch) { return hitTest(touch.position); };
    }
    setTouchHandler(std::move(handler));
}

} // namespace engine
