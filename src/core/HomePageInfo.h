#pragma once

#include "data/levels/CLevelInfo.h"
#include "services/plugins/SigninOffer.h"

#include <optional>

namespace melorune {

/// What the home page builds its cards from.
struct HomePageInfo {
    /// The record carries nothing else: only the unread messages have changed.
    bool messageRefresh = false;

    /// Today's reward, until it is claimed.
    std::optional<SigninOffer> signIn{};
    /// Some hall is open but has not been entered.
    bool unvisitedHall = false;
    bool firstPurchase = false;
    /// With its song's name and composer.
    CLevelInfo currentLevel{};
};

} // namespace melorune
