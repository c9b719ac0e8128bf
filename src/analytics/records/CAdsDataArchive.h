#pragma once

#include "analytics/records/EventRecord.h"

namespace melorune {

/// Where an advertisement is offered.
enum class AdScene {
    None = 0,
    LifeStore = 1,
    LifeStoreForLevel = 2,      ///< Opened by a start without lives.
    DiamondStoreFromButton = 3, ///< Opened by a diamond button.
    DiamondStore = 4,           ///< Opened in any other way.
    HomeVideoCard = 5,
    ContinueOffer = 6,
    ResultInterstitial = 8,
    SongResult = 10,
    HallVideoCard = 11,
    SignInReward = 12,
    HallResult = 14,
};

/// The step in showing an advertisement.
enum class AdAction {
    ChanceChecked = 0, ///< The outcome is an `AdChance`.
    Offered = 1,
    Tapped = 2,
    Watched = 6,
    NotRewarded = 7,
    Unavailable = 8,
};

/// The outcome of the check for a video chance.
enum class AdChance {
    None = 0,
    StatusChanged = 1, ///< The new status is an `AdShortage`.
    Left = 2,
    UsedUp = 3,
};

/// Why the home page's video card has no video to offer.
enum class AdShortage { None = 0, NoChance = 1, NoAd = 2 };

/// The record of one step in showing a reward video or an interstitial. Each report has its own.
class CAdsDataArchive : public EventRecord<CAdsDataArchive> {
public:
    MELORUNE_RECORD_FIELD(AdScene, scene)
    MELORUNE_RECORD_FIELD(AdAction, action)
    MELORUNE_RECORD_FIELD(AdChance, gain_type)
    MELORUNE_RECORD_FIELD(int, gain_num)
    MELORUNE_RECORD_FIELD(int, ad_type)
    MELORUNE_RECORD_FIELD(AdShortage, askwindow_num)
    MELORUNE_RECORD_FIELD(bool, askwindow) ///< Reported by the more-diamonds dialog.

    void init();
    void upload() const;
};

void reportAd(AdScene scene, AdAction action, AdChance chance = AdChance::None,
              AdShortage shortage = AdShortage::None);

/// The same from the more-diamonds dialog, with the scene of the screen that opened it.
void reportMoreDiamondsAd(AdScene scene, AdAction action, AdChance chance = AdChance::None);

} // namespace melorune
