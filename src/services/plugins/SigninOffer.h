#pragma once

#include "data/Kinds.h"

namespace melorune {

/// The reward for one day of the sign-in streak.
struct SigninOffer {
    /// 1 to 7.
    int day = 0;
    RewardKind kind = RewardKind::None;
    int amount = 0;

    bool operator==(const SigninOffer&) const = default;
};

} // namespace melorune
