#pragma once

#include "engine/scene/Fill.h"

namespace engine {

/// A box, clear or filled, that can keep the touches that begin on it from what lies behind it.
class Panel : public Fill {
public:
    explicit Panel(Color color = kTransparent, Size size = {});

    /// Off by default.
    void setTouchEnabled(bool enabled);
};

} // namespace engine
