#pragma once

namespace melorune {

/// Where the player came from to the diamond store. The numbers are stored and reported.
enum class Diamond_SouceFrom {
    DiamondButton = 1,
    GoldStore = 2,
    ContinuePrice = 3,
    SongCard = 4,
    ContinueBuyButton = 5,
    FirstPurchaseCard = 6,
    FirstPurchaseDialog = 7,
    SongResultGift = 8,
    HallResultGift = 9,
};

} // namespace melorune
