#pragma once

#include "core/CSingleton.h"

#include <string>

namespace melorune {

/// The catalogue of the board's backgrounds.
class CAnimationManager : public CSingleton<CAnimationManager> {
public:
    struct Animation {
        std::string layout;
    };

    const Animation* GetAnimation(int) const { return nullptr; }
};

} // namespace melorune
