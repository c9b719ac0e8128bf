#pragma once

#include "core/TopBarInfo.h"
#include "ui/RewardVideo.h"
#include "ui/screens/home/StoreDialog.h"

#include <array>

namespace melorune {

/// The diamond store: three packs at the platform's prices, and a few diamonds a day for videos.
class UIStoreDiamond : public StoreDialog {
public:
    static constexpr eUI kId = eUI::StoreDiamond;

    UIStoreDiamond();

    bool init() override;
    void onAddedToStage() override { getPurchaseItems(); }
    /// Takes a `TopBarInfo` with a store event.
    void Notify(Payload record) override;

    /// A further video has paid, in the dialog that this store opened.
    void refreshVideoWatch();

    /// One step of counting the packs' amounts up to their double.
    void saleUpdate();

protected:
    void onExit() override;

private:
    void isFirstCharge();
    void showDiamonds();

    void getPurchaseItems();
    void updatePurchaseItem(const std::string& priceList);
    void updateItemFailed();
    /// Covers the store with the loading mask until an answer comes, or for at most a while.
    void lockTouch();
    void unlockTouch();
    void giveUpWaiting();

    void buy(int pack);
    void onPurchased(const TopBarInfo::StoreEvent& purchase);
    void onPurchaseEnded(bool failed);

    void checkVideo();
    void showCountdown();
    void countDown();
    void _onVideoOver(bool watched);

    RewardVideo m_video;
    bool m_firstPurchaseBonus = false;
    std::array<std::string, kPacks> m_shownProductIds; ///< Empty for a pack without a price.
    std::optional<int> m_pendingPack;
};

} // namespace melorune
