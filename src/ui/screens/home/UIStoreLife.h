#pragma once

#include "ui/RewardVideo.h"
#include "ui/screens/home/StoreDialog.h"

namespace melorune {

/// The life store, which takes gold or, while the day has one left, a video.
class UIStoreLife : public StoreDialog {
public:
    UIStoreLife();

    bool init() override;
    /// Takes a `TopBarInfo`.
    void Notify(Payload record) override;

protected:
    void onExit() override { settlePurchase(); }

private:
    void bindPacks();
    void bindVideo();
    void buyButtonEvent(int pack);
    void settlePurchase();

    void watchVideo();
    void _onVideoOver(bool watched);
    void reciveAdReward();
    void showVideoReward();
    void setCounterVisible(bool visible);

    RewardVideo m_video;
    /// From the click until the gold is taken; no other pack can be bought meanwhile.
    std::optional<int> m_pendingPack;
};

} // namespace melorune
