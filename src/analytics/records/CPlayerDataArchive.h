#pragma once

#include "analytics/records/EventRecord.h"
#include "core/CSingleton.h"

#include <string>

namespace melorune {

/// When a snapshot of the player is taken.
enum class PlayerMoment { Unknown = 0, StartUp = 1, Leaving = 2 };

enum class RateState { Unknown = 0, Settled = 1, PromptDue = 2 };

/// A snapshot of the player's state, with the counters of the period since the previous snapshot.
class CPlayerDataArchive : public EventRecord<CPlayerDataArchive>, public CSingleton<CPlayerDataArchive> {
public:
    MELORUNE_RECORD_FIELD(PlayerMoment, inout_type)
    MELORUNE_RECORD_FIELD(int, installtime)
    MELORUNE_RECORD_FIELD(int, player_level)
    MELORUNE_RECORD_FIELD(int, exp_num)
    MELORUNE_RECORD_FIELD(int, star_num)
    MELORUNE_RECORD_FIELD(int, coin_num)
    MELORUNE_RECORD_FIELD(int, life_num)
    MELORUNE_RECORD_FIELD(float, maxscore_beginner)
    MELORUNE_RECORD_FIELD(float, maxscore_skilled)
    MELORUNE_RECORD_FIELD(float, maxscore_master)
    MELORUNE_RECORD_FIELD(std::string, buymusic_id) ///< Bought song ids, each followed by "+".
    MELORUNE_RECORD_FIELD(int, checkin_continue_num)
    MELORUNE_RECORD_FIELD(RateState, rate_state)
    MELORUNE_RECORD_FIELD(int, dia_num)
    MELORUNE_RECORD_FIELD(int, dia_cosnum)  ///< Diamonds spent in the period.
    MELORUNE_RECORD_FIELD(int, dia_gainsun) ///< Diamonds gained in the period.
    MELORUNE_RECORD_FIELD(int, cd_num)      ///< Reward videos in the period.
    MELORUNE_RECORD_FIELD(int, tabscr_num)  ///< Interstitials in the period.
    MELORUNE_RECORD_FIELD(int, revival_num) ///< Continues in the period.
    MELORUNE_RECORD_FIELD(int, cd_suc_num)
    MELORUNE_RECORD_FIELD(int, tabscr_suc_num)
    MELORUNE_RECORD_FIELD(int, revival_suc_num)

    void init();

    /// Fills every field from the player's state; before the game flow exists the record stays unloaded.
    void loadData(PlayerMoment moment);

    /// Reports a loaded record and starts a new counting period.
    void upload() const;

private:
    bool m_loaded = false;
};

/// Takes a snapshot of the player and reports it.
void reportPlayerData(PlayerMoment moment);

} // namespace melorune
