/*
 * Sells gold for diamonds in fixed packs: opening fills in the price and yield of each pack, and a
 * tap on a buy button spends the diamonds, adds the gold and hands the gain animation a callback
 * that refreshes the balance.
 */
#include "ui/screens/home/UIStoreCoin.h"

#include "core/CLogic.h"
#include "data/player/CUserData.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/io/Store.h"
#include "services/plugins/CEconomyPlugin.h"
#include "ui/Sounds.h"

namespace melorune {

bool UIStoreCoin::init() {
    if (!openStore("dialog_shop_coin_diamond.csb", "Button_close")) {
        return false;
    }
    m_economyRecord.reportOpened(CUserData::instance().getClickCoin());
    translate("title", "Get More Coins");
    // Both lists are indexed by pack and need at least `kPacks` entries, as `at` throws past the
    // end.
    for (int pack = 0; pack < kPacks; ++pack) {
        showNumber(ofPack("num_diamond", pack), CEconomyPlugin::GetIconList().at(pack));
        showNumber(ofPack("num_purchase", pack), CEconomyPlugin::GetDiamondList().at(pack));
        button(ofPack("Button_buy", pack)).onClick([this, pack] { buttonEvent(pack); });
    }
    showGold();
    return true;
}

void UIStoreCoin::buttonEvent(int pack) {
    auto& economy = plugin<CEconomyPlugin>();
    // Diamonds spent without the gold that they buy would be lost to a kill in between.
    const engine::Store::Batch purchase(engine::store());
    // A failed payment ends here, before any gold is added or a purchase is reported.
    if (!economy.CostDiamond(CEconomyPlugin::GetDiamondList().at(pack), Diamond_SouceFrom::GoldStore)) {
        logic().playBtnEffect();
        return;
    }
    economy.GainGold(CEconomyPlugin::GetIconList().at(pack));
    playGainAnim(pack, [this] { showGold(); });
    // Packs are reported from 1: pack 0 goes out as 1.
    m_economyRecord.reportPurchase(pack + 1);
    engine::audio().playEffect(sound::kMoney);
}

void UIStoreCoin::showGold() {
    showNumber("num_diamond", plugin<CEconomyPlugin>().GetCurGold());
}

} // namespace melorune
