/*
 * Lays a translucent dark sheet over the visible screen; the size is set first because the fill
 * takes it.
 */
#include "ui/screens/Masks.h"

#include "engine/scene/Director.h"
#include "engine/scene/Fill.h"

namespace melorune {

bool UIGrayBG::init() {
    constexpr engine::Color kShade{6, 20, 28, 102};
    setSize(engine::director().visibleSize());
    add<engine::Fill>(kShade, size());
    swallowTouches();
    return true;
}

} // namespace melorune
