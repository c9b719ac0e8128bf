#pragma once

#include "core/CSingleton.h"

namespace melorune {

/// Holds the one figure that the continue offer consults.
class GameData : public CSingleton<GameData> {
public:
    static GameData& getInstance() { return instance(); }

    int value = 0;
};

} // namespace melorune
