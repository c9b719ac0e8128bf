/*
 * Keeps the gold and diamond balances in the player's stored data, tells the screens of each
 * change, and carries purchases from the request to the credited diamonds. `BuyItem` stores a
 * purchase before asking the platform, `buyItemResult` attaches the code, and `Update` removes and
 * credits the answered ones in one batch, so an interrupted purchase is picked up again by the
 * constructor. A price list waits in memory until a diamond store is open. The remaining methods
 * turn scores into gold and test the sale window against the server's time.
 */
#include "services/plugins/CEconomyPlugin.h"

#include "core/Notifications.h"
#include "core/TopBarInfo.h"
#include "core/Xtime.h"
#include "data/CDataManager.h"
#include "data/levels/CLevelManager.h"
#include "data/player/CLevelRecord.h"
#include "data/player/CUserData.h"
#include "engine/io/Store.h"
#include "engine/io/Text.h"
#include "engine/scene/NotificationCenter.h"
#include "platform/CCloudData.h"
#include "platform/NativeUtils.h"
#include "services/plugins/Amounts.h"
#include "services/plugins/CRechargePlugin.h"
#include "ui/UIManager.h"

#include <utility>

namespace melorune {
namespace {

using StoreEventKind = TopBarInfo::StoreEventKind;

struct RewardFigures {
    float factor = 0;
    int goldLimit = 0;
    int raisedGoldLimit = 0;
};

// Type 1 sits at index 0. Type 3, for instance, gives the factor 1.3 and the limits 7 and 17; a
// type outside 1 to 10 gives zeros instead of reading past the table.
RewardFigures rewardFigures(int type) {
    static constexpr std::array<RewardFigures, 10> kByType{{
        {1.1f, 5, 12},
        {1.2f, 6, 14},
        {1.3f, 7, 17},
        {1.5f, 8, 20},
        {1.7f, 9, 22},
        {1.9f, 10, 24},
        {2.1f, 11, 26},
        {2.4f, 12, 28},
        {2.7f, 13, 31},
        {3.0f, 15, 36},
    }};
    return type >= 1 && type <= std::ssize(kByType) ? kByType[type - 1] : RewardFigures{};
}

StoreEventKind purchaseEvent(int code) {
    switch (code) {
    case CEconomyPlugin::kPurchaseSucceeded:
        return StoreEventKind::Purchased;
    case CEconomyPlugin::kPurchaseCancelled:
        return StoreEventKind::PurchaseCancelled;
    default:
        return StoreEventKind::PurchaseFailed;
    }
}

void tellDiamondStore(TopBarInfo::StoreEvent event) {
    UIManager::instance().notify(eUI::StoreDiamond, TopBarInfo{.storeEvent = std::move(event)});
}

/// The purchases that have not been credited yet, one a line: the product, a space, and the Java side's code
/// once it has answered.
constexpr std::string_view kPurchasesKey = "purchases";
constexpr char kPurchaseSeparator = '\n';
// The line `diamond_001 0` is a purchase answered with success, and `diamond_002` alone still
// waits. Product ids must therefore contain neither a space nor a line break.
constexpr char kCodeSeparator = ' ';

// Halls use the arena columns of the gold table and have no star bonus. Ordinary and paid levels
// add the first star's gold, and other types or an unknown level earn nothing.
int goldFor(const CLevelRecord& run) {
    const CLevel* const level = CLevelManager::instance().GetLevel(run.levelId);
    if (level == nullptr) {
        return 0;
    }
    if (level->type == LevelType::Hall) {
        return CEconomyPlugin::GainGold(level->music.musicLevel, run.runScore, true);
    }
    if (level->type != LevelType::Ordinary && level->type != LevelType::Paid) {
        return 0;
    }
    constexpr int kFirstStar = 1;
    const auto award = level->clearanceAwards.find(kFirstStar);
    // `newlyReached` limits the bonus to the run that first earns the star. A level without an
    // award for it is ruled out here, before `award` is dereferenced below.
    const bool firstClear = run.newlyReached[kFirstStar] && award != level->clearanceAwards.end();
    return CEconomyPlugin::GainGold(level->music.musicLevel, run.runScore, false) +
           (firstClear ? award->second.gold : 0);
}

} // namespace

CEconomyPlugin::CEconomyPlugin() {
    for (const std::string& line :
         engine::split(engine::store().getString(kPurchasesKey), kPurchaseSeparator)) {
        const auto code = line.find(kCodeSeparator);
        // Without a separator `code` is `npos`, and `substr` takes the whole line as the product.
        // A code that cannot be parsed leaves the purchase unanswered.
        Purchase& purchase = m_purchases.emplace_back(Purchase{line.substr(0, code)});
        if (const auto answer =
                code == std::string::npos ? std::nullopt : engine::parseInteger(line.substr(code + 1))) {
            purchase.code = static_cast<int>(*answer);
        }
    }
    // Drops empty lines, such as the one that the separator after the last purchase can leave. A
    // line with a code but no product stays, since it is a result that came unasked.
    std::erase_if(m_purchases,
                  [](const Purchase& purchase) { return purchase.productId.empty() && !purchase.code; });
    checkSaleAging();
}

int CEconomyPlugin::diamondsIn(std::string_view productId) {
    const auto* const product = std::ranges::find(kProducts, productId, &Product::id);
    return product == kProducts.end() ? 0 : product->diamonds;
}

void CEconomyPlugin::Update(float) {
    // Without a store to show it, a list waits: the store that opens next asks again, but may get this first.
    if (m_pendingPriceList && UIManager::instance().GetUI(eUI::StoreDiamond) != nullptr) {
        // Taken out before the store is told, so that it is shown once and a list arriving during
        // the call stays pending.
        std::string prices = *std::exchange(m_pendingPriceList, std::nullopt);
        // Read before the text is moved into the event on the next line.
        const auto kind = prices.empty() ? StoreEventKind::NoPriceList : StoreEventKind::PriceList;
        tellDiamondStore({kind, std::move(prices)});
    }
    const auto isAnswered = [](const Purchase& purchase) { return purchase.code.has_value(); };
    // Each round searches from the beginning, because the erase below invalidates the iterators
    // and telling the store may change the list.
    for (auto answered = std::ranges::find_if(m_purchases, isAnswered); answered != m_purchases.end();
         answered = std::ranges::find_if(m_purchases, isAnswered)) {
        TopBarInfo::StoreEvent event;
        {
            // The diamonds and the end of the purchase reach the disk together, so that a kill can neither
            // lose them nor let them be paid twice.
            const engine::Store::Batch together(engine::store());
            // Moved out first, since the erase destroys the element that `answered` points to.
            const Purchase purchase = std::move(*answered);
            m_purchases.erase(answered);
            savePurchases();
            event = credit(purchase);
        }
        // Comes after the batch's scope has ended, so the screen hears of the purchase once the
        // stored changes are complete.
        tellDiamondStore(std::move(event));
    }
}

// Needs an answered purchase, as it dereferences the code. A failed or cancelled one, or a product
// that is not sold, yields an event without diamonds and changes no balance. The first purchase of
// `diamond_002` pays 53 * 2 = 106, a later one 53.
TopBarInfo::StoreEvent CEconomyPlugin::credit(const Purchase& purchase) {
    TopBarInfo::StoreEvent event{.kind = purchaseEvent(*purchase.code), .productId = purchase.productId};
    if (event.kind != StoreEventKind::Purchased || diamondsIn(purchase.productId) == 0) {
        return event;
    }
    auto& recharges = plugin<CRechargePlugin>();
    // Asked before `AddRecharge` counts this purchase, which would otherwise stand in the way of
    // its own bonus.
    event.firstPurchase = recharges.IsFristRecharge();
    event.diamonds = diamondsIn(purchase.productId) * (event.firstPurchase ? kFirstPurchaseFactor : 1);
    // Diamonds kept without the count of purchases would let the first one's bonus be paid again.
    GainDiamond(event.diamonds);
    recharges.AddRecharge();
    return event;
}

// Rewrites the whole list, so it has to follow each change of `m_purchases` that must outlast a
// restart.
void CEconomyPlugin::savePurchases() {
    std::string lines;
    for (const Purchase& purchase : m_purchases) {
        lines.append(purchase.productId);
        if (purchase.code) {
            lines.append(1, kCodeSeparator).append(std::to_string(*purchase.code));
        }
        lines.append(1, kPurchaseSeparator);
    }
    engine::store().setString(kPurchasesKey, lines);
    engine::store().flush();
}

void CEconomyPlugin::onAwake() {
    checkSaleAging();
}

int CEconomyPlugin::GetCurGold() const {
    return CUserData::instance().GetCurCoin();
}

int CEconomyPlugin::GetCurDiamond() const {
    return CUserData::instance().GetDiamond();
}

void CEconomyPlugin::GainGold(int amount) {
    saveGold(amount);
}

// Spends are recorded too: after `CostDiamond(10)` has succeeded, `GetCurGainDiamond` answers -10.
void CEconomyPlugin::GainDiamond(int amount) {
    m_lastDiamondGain = amount;
    saveDiamond(amount);
}

// The top bar receives the new total, not the change. `addToBalance` holds it between 0 and the
// largest int.
void CEconomyPlugin::saveGold(int amount) {
    const int total = addToBalance(GetCurGold(), amount);
    CUserData::instance().SetCurCoin(total);
    UIManager::instance().notify(eUI::TopBar, TopBarInfo{.gold = total});
}

// Besides the balance it keeps two running totals, one of diamonds gained and one of diamonds
// spent. An amount of 0 takes the spending branch, adds nothing there and is shown as `Spent`.
void CEconomyPlugin::saveDiamond(int amount) {
    CUserData& user = CUserData::instance();
    const int total = addToBalance(GetCurDiamond(), amount);
    user.SetDiamond(total);

    const bool gained = amount > 0;
    if (gained) {
        user.SetGaintDiamond_BI(addToBalance(user.GetGainDiamond_BI(), amount));
    } else {
        // Widened before the sign is turned, because the negative of the smallest int does not fit
        // an int. A change of -30 adds 30 to the total spent.
        user.SetCostDiamond_BI(addToBalance(user.GetCostDiamond_BI(), -std::int64_t{amount}));
    }

    const auto change = gained ? TopBarInfo::DiamondChange::Gained : TopBarInfo::DiamondChange::Spent;
    const TopBarInfo info{.diamonds = TopBarInfo::Diamonds{total, change}};
    for (const eUI screen : {eUI::TopBar, eUI::Relive, eUI::StoreDiamond}) {
        UIManager::instance().notify(screen, info);
    }
    // Posted last, so that listeners who read the balance find the new one.
    engine::notifications().post(notification::kDiamondsChanged);
}

// Expects an amount of 0 or more, since `GainDiamond` receives its negative. When the balance
// falls short nothing is spent: the origin of the request is noted and the store opens.
bool CEconomyPlugin::CostDiamond(int amount, Diamond_SouceFrom from) {
    if (GetCurDiamond() < amount) {
        CUserData::instance().setClickDiamond(static_cast<int>(from));
        UIManager::instance().Push(eUI::StoreDiamond);
        return false;
    }
    NativeUtils::costDiamond(amount);
    GainDiamond(-amount);
    return true;
}

int CEconomyPlugin::IncreaseGold(const CLevelRecord& run) {
    const int gold = goldFor(run);
    GainGold(gold);
    return gold;
}

int CEconomyPlugin::GainGold(int musicLevel, int score, bool arena) {
    const auto* const row = CDataManager::instance().GetDBRow<CGold_Row>(musicLevel);
    if (row == nullptr) {
        return 0;
    }
    return static_cast<int>(arena ? cappedEarnings(score, row->getPvpGold1(), row->getPvpMaxGold())
                                  : cappedEarnings(score, row->getGold(), row->getMaxGold()));
}

// Kept before asking, since the answer may come during the call.
void CEconomyPlugin::BuyItem(const std::string& productId) {
    m_purchases.push_back({productId});
    savePurchases();
    NativeUtils::doAction(StoreAction::Buy, productId);
}

// The answer carries no product. Given to the latest purchase, it cannot be taken by one that the platform
// has lost, which would otherwise take every later answer's place.
void CEconomyPlugin::buyItemResult(int code) {
    // Searched from the back: with A and then B unanswered, the code goes to B.
    const auto unanswered = std::ranges::find_if(m_purchases.rbegin(), m_purchases.rend(),
                                                 [](const Purchase& purchase) { return !purchase.code; });
    if (unanswered != m_purchases.rend()) {
        unanswered->code = code;
    } else {
        // Kept without a product, so that `Update` still tells the store of the result, while
        // `credit` finds no diamonds to pay for it.
        m_purchases.push_back({{}, code});
    }
    savePurchases();
}

void CEconomyPlugin::GetPurchaseItem() {
    // A list that no store has shown is older than the one asked for now.
    m_pendingPriceList.reset();
    // An empty answer means that no list will follow, unless one has come during the call.
    if (NativeUtils::doAction(StoreAction::ListPrices, "").empty() && !m_pendingPriceList) {
        SetPurchaseItem("");
    }
}

// An empty text is an answer too, which `Update` reports as `NoPriceList`; an empty optional means
// that there is nothing to tell.
void CEconomyPlugin::SetPurchaseItem(std::string priceList) {
    m_pendingPriceList = std::move(priceList);
}

// One pack has to suffice; several small ones are not added up. For 500 gold, 10 diamonds are
// enough through the pack of 1100, but 5 diamonds are not, as they buy only the pack of 100.
bool CEconomyPlugin::IsDamondEnough(int gold) const {
    const int diamonds = GetCurDiamond();
    for (std::size_t pack = 0; pack < GetIconList().size(); ++pack) {
        if (diamonds >= GetDiamondList()[pack] && GetIconList()[pack] >= gold) {
            return true;
        }
    }
    return false;
}

bool CEconomyPlugin::IsSale() {
    return checkSaleAging();
}

bool CEconomyPlugin::checkSaleAging() {
    const CCloudData& remote = CCloudData::instance();
    m_saleOpen = saleInAging(remote.GetMusicSaleStartTime(), remote.GEtMusicSaleEndTime());
    return m_saleOpen;
}

// Both the last server time and that time plus the seconds since the stored local time must lie in
// the window, bounds included. With a window of 1000 to 2000, a server time of 1500 and a local
// time of 400, the sale is open at a game second of 700 (1800) and closed at 1000 (2100). A sale
// that starts after the last server time stays closed until a newer one is stored.
bool CEconomyPlugin::saleInAging(const std::string& start, const std::string& end) {
    const auto inWindow = [&](std::int64_t time) {
        return time >= Xtime::GetTimeStamp(start) && time <= Xtime::GetTimeStamp(end);
    };
    const CUserData& user = CUserData::instance();
    const std::int64_t serverTime = user.GetNetTime();
    return inWindow(serverTime) && inWindow(serverTime + (Xtime::GetGameSecond() - user.GetLocalTime()));
}

float CEconomyPlugin::getFactor(int type) {
    return rewardFigures(type).factor;
}

// Type 10 gives 15, or 36 when raised.
int CEconomyPlugin::upperLimitGold(int type, bool raised) {
    return raised ? rewardFigures(type).raisedGoldLimit : rewardFigures(type).goldLimit;
}

int CEconomyPlugin::lowLimitScore(bool lowered) {
    constexpr int kLimit = 100;
    constexpr int kLoweredLimit = 40;
    return lowered ? kLoweredLimit : kLimit;
}

} // namespace melorune
