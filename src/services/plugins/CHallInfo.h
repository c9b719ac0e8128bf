#pragma once

#include "data/Kinds.h"

namespace melorune {

enum class HallState { NoCondition = 0, Open = 1, Locked = 2, SecondOpen = 3, Placeholder = 4 };

enum class HallNumber { None = 0, Beginner = 1, Skilled = 2 };

/// One hall challenge as the player finds it now.
struct CHallInfo {
    /// The level id; 0 in an empty record.
    int id = 0;
    HallState state = HallState::NoCondition;
    int needLevel = 0;
    bool locked = true;
    HallNumber hallNumber = HallNumber::None;
    int online = 0;
    bool entered = false;
    bool recommendable = false;
};

} // namespace melorune
