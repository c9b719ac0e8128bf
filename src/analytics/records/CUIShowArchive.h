#pragma once

#include "analytics/records/EventRecord.h"
#include "core/CSingleton.h"

#include <string>

namespace melorune {

enum class SharePlatform;

/// The screen on which something was shown or tapped. Dialogs, the top bar and result pages count as none.
enum class ShowTab {
    None = 0,
    SignIn = 100,
    Home = 200,
    SongList = 300,
    Hall = 400,
    Settings = 500,
    HallRecommendation = 700,
    LifeStore = 800,
};

/// The element within the screen.
enum class ShowArea {
    None = 0,
    SignInReward = 1001,
    FirstPurchaseDialog = 1002,
    DiamondSongCard = 2001,
    FirstPurchaseCard = 2002,
    SignInCard = 2201,
    HallViewCard = 2301,
    HallPlayCard = 2303,
    InviteTaskCard = 2401,
    VideoCard = 2501,
    RecommendationKind1 = 4011,
    RecommendationKind3 = 4012,
    RemoteRecommendationKind1 = 4013, ///< In place of 4011 when the remote recommendation type is 1.
    RemoteRecommendationKind3 = 4014,
    InviteFriendsRow = 5001,
    RateDialog = 5101,
    ShareFacebook = 7001,
    ShareMessenger = 7002,
    ShareTwitter = 7003,
    ShareSheet = 7004,
    LifeStore = 8003,
    GoldButton = 9001,
    DiamondButton = 9002,
};

/// What happened to the element. Each kind of element has its own meaning for 3 and 4.
enum class ShowAction {
    None = 0,
    Shown = 1,
    Tapped = 2,
    SongBought = 3,
    VideoRewarded = 3,
    Closed = 4,
    DiamondsShort = 4,
    VideoNotRewarded = 4,
    ListBuilt = 6,
    RateNow = 7,
    RateLater = 8,
};

/// What a tap on a song card met.
enum class SongCardState { None = 0, Playable = 1, Locked = 2, Bought = 3 };

/// The record of a screen, card or dialog being shown, or of one of its buttons being tapped.
class CUIShowArchive : public EventRecord<CUIShowArchive>, public CSingleton<CUIShowArchive> {
public:
    MELORUNE_RECORD_FIELD(std::string, source)
    MELORUNE_RECORD_FIELD(ShowTab, tab)
    MELORUNE_RECORD_FIELD(ShowArea, area1)
    MELORUNE_RECORD_FIELD(int, area_type)
    MELORUNE_RECORD_FIELD(float, site)
    MELORUNE_RECORD_FIELD(int, music_id) ///< The level id of a song card.
    MELORUNE_RECORD_FIELD(std::string, music_name)
    MELORUNE_RECORD_FIELD(SongCardState, music_type)
    MELORUNE_RECORD_FIELD(ShowAction, action)
    MELORUNE_RECORD_FIELD(int, click_num) ///< Taps on video cards since start-up.
    MELORUNE_RECORD_FIELD(int, gain_num)  ///< Diamonds that a video paid, or -1.

    void init();
    void upload() const;

    /// The element that stands for a share target.
    static ShowArea convertAction(SharePlatform platform);
};

/// Starts the shared screen record with these three values and reports it.
void reportScreen(ShowTab tab, ShowArea area, ShowAction action);

/// Reports the shared screen record once more, with another action.
void reportScreenAgain(ShowAction action);

/// Reports the first-purchase card or dialog on a record of its own, which leaves the shared one as it is.
void reportFirstPurchase(ShowArea area, ShowAction action);

/// Reports the home page's video card.
void reportVideoCard(ShowAction action, int taps = 0, int diamonds = 0);

/// Reports a diamond-locked song card on a record of its own; nothing for a card on no tab.
void reportDiamondSongCard(ShowTab tab, int levelId, const std::string& songName, ShowAction action,
                           SongCardState state);

/// Reports a tap on a gold-locked song card; a purchase is `Bought` followed by `Locked`. A card on no tab
/// does not start the shared record, so its report carries the fields of the one before.
void reportGoldSongCard(ShowTab tab, int levelId, const std::string& songName, SongCardState state);

} // namespace melorune
