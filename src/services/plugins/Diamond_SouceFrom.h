#pragma once

namespace melorune {

/// Where the player came from to the diamond store. The numbers are stored and reported.
enum class Diamond_SouceFrom {
    None = 0,
    DiamondButton = 1,
    GoldStore = 2,
    ContinueOffer = 3,
    SongCard = 4,
    FreeDiamondsCard = 5,
    FirstPurchaseCard = 6,
    FirstPurchaseDialog = 7,
    SongResultGift = 8,
    HallResultGift = 9,
};

} // namespace melorune
