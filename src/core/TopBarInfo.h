#pragma once

#include "ui/eUI.h"

#include <optional>
#include <string>

namespace melorune {

/// News for the top bar, the stores and the continue offer. Each sender fills only its own parts.
struct TopBarInfo {
    enum class DiamondChange { None, Gained, Spent };

    struct Diamonds {
        int count = 0;
        DiamondChange change = DiamondChange::None;
    };

    struct Lives {
        int count = 0;
        int maximum = 0;
        int secondsToNext = 0;
    };

    struct Level {
        static constexpr int kDefaultNextLevelExp = 100;

        int level = 0;
        int previousLevel = 0;
        int previousExp = 0;
        int exp = 0;
        int nextLevelExp = kDefaultNextLevelExp;
        bool expChanged = false;
    };

    enum class StoreEventKind { PriceList = 1, NoPriceList, Purchased, PurchaseFailed, PurchaseCancelled };

    struct StoreEvent {
        StoreEventKind kind = StoreEventKind::NoPriceList;
        std::string priceList{};
        /// Of a purchase: what was bought, and the diamonds that it has already credited.
        std::string productId{};
        int diamonds = 0;
        bool firstPurchase = false;
    };

    std::optional<eUI> tab{};
    std::optional<int> gold{};
    std::optional<Diamonds> diamonds{};
    std::optional<Lives> lives{};
    std::optional<Level> level{};
    std::optional<StoreEvent> storeEvent{};
};

} // namespace melorune
