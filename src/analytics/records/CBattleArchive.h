#pragma once

#include "analytics/records/EventRecord.h"
#include "core/CSingleton.h"

#include <string>

namespace melorune {

/// What happened in a run. Two codes mean one thing in the continue offer and another on the hall result
/// page.
enum class PlayAction {
    None = 0,
    LevelLoaded = 1,
    FirstTap = 2,
    RunOver = 6,
    Share = 7,
    Replay = 8,
    Back = 9,
    NextLevel = 10,
    BackKey = 11,
    ShareSecondKind = 12,
    DiamondContinueTapped = 13,
    VideoOfferCancelled = 14,
    VideoContinueTapped = 15,
    HallGiftShown = 15,
    DiamondContinueBought = 16,
    HallGiftTapped = 16,
    DiamondOfferEnded = 17,
    VideoContinueEarned = 18,
    VideoOfferEnded = 19,
    VideoOfferOpened = 20,
    DiamondOfferOpened = 21,
    FreeDiamondsShown = 22,
    FreeDiamondsTapped = 23,
    DiamondsShort = 24,
    DiamondOfferCancelled = 25,
    SongGiftShown = 26,
    SongGiftTapped = 27,
    HallInterstitial = 150,
    SongInterstitial = 160,
};

/// Whether a grade of at least one star was reached.
enum class PassState { Unknown = 0, Passed = 1, NotPassed = 2 };

constexpr PassState passStateOfGrade(int grade) {
    return grade > 0 ? PassState::Passed : PassState::NotPassed;
}

/// The bottom panel of a result page.
enum class ResultPanel { Unknown = 0, Other = 1, Share = 2 };

/// The play record. The shared one is started once, when a run's level is loaded; every later report of the
/// run carries all that was set since.
class CBattleArchive : public EventRecord<CBattleArchive>, public CSingleton<CBattleArchive> {
public:
    MELORUNE_RECORD_FIELD(bool, arena) ///< A hall run rather than a song.
    MELORUNE_RECORD_FIELD(PlayAction, action)
    MELORUNE_RECORD_FIELD(int, player_level)
    MELORUNE_RECORD_FIELD(int, music_id)  ///< The level id.
    MELORUNE_RECORD_FIELD(int, music_id2) ///< The song id.
    MELORUNE_RECORD_FIELD(std::string, music_name)
    MELORUNE_RECORD_FIELD(PassState, pass_record) ///< Before this run.
    MELORUNE_RECORD_FIELD(int, max_score)
    MELORUNE_RECORD_FIELD(int, max_star)
    MELORUNE_RECORD_FIELD(PassState, play_result) ///< In this run.
    MELORUNE_RECORD_FIELD(int, score_type)
    MELORUNE_RECORD_FIELD(int, music_score)
    MELORUNE_RECORD_FIELD(int, music_star)
    MELORUNE_RECORD_FIELD(int, dead_tile) ///< The row type of the fatal tile.
    MELORUNE_RECORD_FIELD(int, dead_site)
    MELORUNE_RECORD_FIELD(int, dead_block)
    MELORUNE_RECORD_FIELD(int, touch_count)
    MELORUNE_RECORD_FIELD(int, music_time1) ///< Seconds from the first tap to the end.
    MELORUNE_RECORD_FIELD(int, coin1_num)   ///< Gold earned.
    MELORUNE_RECORD_FIELD(int, exp1_num)    ///< Experience earned.
    MELORUNE_RECORD_FIELD(int, life1_num)   ///< Lives that the run cost.
    MELORUNE_RECORD_FIELD(ResultPanel, share_type)
    MELORUNE_RECORD_FIELD(float, Speed)
    MELORUNE_RECORD_FIELD(float, best_speed)
    MELORUNE_RECORD_FIELD(int, deadtiles_num)
    MELORUNE_RECORD_FIELD(int, diamond1_num)
    MELORUNE_RECORD_FIELD(int, state) ///< The continue count, while the offer is open.

    void init();
    void upload() const;
};

/// Reports the shared play record with this action.
void reportPlay(PlayAction action);

/// The same from the continue offer, with the run's continue count.
void reportContinueOffer(PlayAction action, int continueCount);

/// Reports a result page's gift on a record of its own, which leaves the shared one as it is.
void reportResultGift(PlayAction action, bool hallRun, int songId);

} // namespace melorune
