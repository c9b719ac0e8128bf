#pragma once

#include "core/TopBarInfo.h"
#include "services/plugins/Diamond_SouceFrom.h"
#include "services/plugins/IPlugin.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace melorune {

struct CLevelRecord;

/// Gold and diamonds, the purchase hand-off to the Java side, and the song sale. The balances live in the
/// stored state; spending more than is held leaves 0.
class CEconomyPlugin : public IPlugin {
public:
    static constexpr std::string_view kKind = pluginKind::kEconomy;

    /// One figure for each pack of the gold store.
    using PackList = std::array<int, 3>;

    /// The codes that `buyItemResult` tells apart; any other is a failure.
    static constexpr int kPurchaseSucceeded = 0;
    static constexpr int kPurchaseCancelled = 2;

    /// A diamond pack of the platform's store.
    struct Product {
        std::string_view id;
        int diamonds;
    };
    static constexpr std::array kProducts{Product{"diamond_001", 10}, Product{"diamond_002", 53},
                                          Product{"diamond_003", 110}};
    /// The player's first purchase pays this many times its diamonds.
    static constexpr int kFirstPurchaseFactor = 2;
    /// 0 for a product that we do not sell.
    static int diamondsIn(std::string_view productId);

    CEconomyPlugin();

    std::string_view GetKind() const override { return kKind; }
    /// Credits every purchase that the Java side has answered, and tells the diamond store of it and of the
    /// price list.
    void Update(float dt) override;
    void onAwake() override;

    int GetCurGold() const;
    int GetCurDiamond() const;
    /// The amount of the last `GainDiamond`.
    int GetCurGainDiamond() const { return m_lastDiamondGain; }

    /// A negative amount spends.
    void GainGold(int amount);
    void GainDiamond(int amount);
    /// Spends the diamonds, or opens the diamond store and answers false.
    bool CostDiamond(int amount, Diamond_SouceFrom from);

    /// Pays the gold that a finished run has earned, and returns the amount.
    int IncreaseGold(const CLevelRecord& run);
    /// The gold that a score is worth in a song of that difficulty. Pays nothing.
    static int GainGold(int musicLevel, int score, bool arena);

    /// Starts a purchase, which is kept until its result has been credited, across restarts too.
    void BuyItem(const std::string& productId);
    /// The result of the latest purchase that had none. It is credited on the next frame, store or no store.
    void buyItemResult(int code);
    /// Asks for the price list, which arrives through `SetPurchaseItem`.
    void GetPurchaseItem();
    /// Kept until a diamond store is there to show it; a newer list replaces it.
    void SetPurchaseItem(std::string priceList);

    /// The gold in each pack, and its price in diamonds.
    static constexpr PackList GetIconList() { return {100, 1100, 12999}; }
    static constexpr PackList GetDiamondList() { return {1, 10, 100}; }
    /// Whether the player can afford a pack that holds at least that much gold.
    bool IsDamondEnough(int gold) const;

    /// Whether the song sale is running now. Without an answer from the time server it never is.
    bool IsSale();
    bool checkSaleAging();
    /// The bounds are Unix seconds as text.
    static bool saleInAging(const std::string& start, const std::string& end);

    /// Reward figures for the types 1 to 10; 0 for any other.
    static float getFactor(int type);
    static int upperLimitGold(int type, bool raised);
    static int lowLimitScore(bool lowered);

private:
    /// A purchase begun on the Java side; the product is empty for a result that came unasked.
    struct Purchase {
        std::string productId;
        std::optional<int> code{}; ///< None until the Java side has answered.
    };

    void saveGold(int amount);
    void saveDiamond(int amount);

    void savePurchases();
    /// Pays a purchase that has succeeded, and answers what the store is to show of it.
    TopBarInfo::StoreEvent credit(const Purchase& purchase);

    std::optional<std::string> m_pendingPriceList;
    /// Oldest first.
    std::vector<Purchase> m_purchases;
    bool m_saleOpen = false;
    int m_lastDiamondGain = 0;
};

} // namespace melorune
