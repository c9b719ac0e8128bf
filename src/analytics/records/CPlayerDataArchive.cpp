/*
 * Takes a snapshot of the player's state and sends it together with counters gathered since the
 * previous one. reportPlayerData starts the shared record, loads it from the user data and ends
 * it. Sending a loaded record also zeroes the counters in the user data, which opens the next
 * period. Without the game flow nothing is loaded, sent or zeroed, so the counts run on into the
 * next snapshot.
 */
#include "analytics/records/CPlayerDataArchive.h"

#include "analytics/KVexloWarper.h"
#include "core/CLogic.h"
#include "core/GameClient.h"
#include "data/levels/CLevelManager.h"
#include "data/player/CPlayerManger.h"
#include "data/player/CUserData.h"
#include "services/plugins/CAdPlugin.h"
#include "services/plugins/CUnlockPlugin.h"

#include <algorithm>
#include <array>

namespace melorune {
namespace {

// These two values are the indexes of the success counters; loadData reads and startNewPeriod
// clears the same pair.
constexpr int kInterstitialShown = static_cast<int>(CAdPlugin::eVideoResult::Shown);
constexpr int kVideoWatched = static_cast<int>(CAdPlugin::eVideoResult::Watched);

bool isBought(eUnlockFlag state) {
    // The game never stores 7 or 11, but a profile that holds one counts it as a purchase.
    constexpr std::array kBought{eUnlockFlag{7}, eUnlockFlag::BoughtWithGold, eUnlockFlag{11},
                                 eUnlockFlag::BoughtWithDiamonds};
    return std::ranges::find(kBought, state) != kBought.end();
}

// Walks the gold level ids and keeps those with both a player record and level data whose state
// counts as bought. The ids written are the song ids, not the level ids: songs 12 and 30 give
// "12+30+", and no purchase gives an empty string.
std::string boughtSongs(CPlayerManger& player) {
    std::string songs;
    for (const int id : plugin<CUnlockPlugin>().GetGoldLevel()) {
        const CLevelRecord* const record = player.GetLevelRecord(id);
        const CLevel* const level = CLevelManager::instance().GetLevel(id);
        if (record != nullptr && level != nullptr && isBought(record->unlockState)) {
            songs += std::to_string(level->music.getMid()) + '+';
        }
    }
    return songs;
}

// Clears the stored counters that loadData copies as period values. A new period counter has to be
// added in both places, or it would keep growing across snapshots.
void startNewPeriod(CUserData& user) {
    user.SetVideoAdCountStat(0);
    user.SetGaintDiamond_BI(0);
    user.SetCostDiamond_BI(0);
    user.SetChaAdCountStat(0);
    user.SetReliveStat(0);
    user.setAdSuccess(kInterstitialShown, 0);
    user.setAdSuccess(kVideoWatched, 0);
    user.setreLifeSuccess(0);
}

} // namespace

// The count of shown interstitials survives, which is harmless: loading always sets it.
void CPlayerDataArchive::init() {
    initinout_type();
    initinstalltime();
    initplayer_level();
    initexp_num();
    initstar_num();
    initcoin_num();
    initlife_num();
    initmaxscore_beginner();
    initmaxscore_skilled();
    initmaxscore_master();
    initbuymusic_id();
    initcheckin_continue_num();
    initrate_state();
    initdia_num();
    initdia_cosnum();
    initdia_gainsun();
    initcd_num();
    inittabscr_num();
    initrevival_num();
    initcd_suc_num();
    initrevival_suc_num();
    // Until loadData succeeds again, upload sends nothing, so values from an earlier snapshot
    // cannot go out a second time.
    m_loaded = false;
}

void CPlayerDataArchive::loadData(PlayerMoment moment) {
    const CLogic* const flow = GameClient::instance().logic();
    // The flow gives access to the player's level records and install time, so a snapshot cannot
    // be filled without it.
    m_loaded = flow != nullptr;
    if (!m_loaded) {
        return;
    }
    CUserData& user = CUserData::instance();
    setinout_type(moment);
    setinstalltime(flow->player().mirrors().installTime);
    setplayer_level(user.getUserLevel());
    setexp_num(user.getCurrentEx());
    setstar_num(user.GetTotalStar());
    setcoin_num(user.GetCurCoin());
    setlife_num(user.GetCurHP());
    setmaxscore_beginner(static_cast<float>(user.getHallSpeed(kBeginnerHallId)));
    setmaxscore_skilled(static_cast<float>(user.getHallSpeed(kSkilledHallId)));
    setbuymusic_id(boughtSongs(flow->player()));
    setcheckin_continue_num(user.GetSigninDays());
    // A loaded record holds PromptDue or Settled, never Unknown.
    setrate_state(user.getNeedRate() ? RateState::PromptDue : RateState::Settled);
    setdia_num(user.GetDiamond());
    setdia_cosnum(user.GetCostDiamond_BI());
    setdia_gainsun(user.GetGainDiamond_BI());
    setcd_num(user.GetVideoAdCountStat());
    settabscr_num(user.GetChaAdCountStat());
    setrevival_num(user.GetCReliveCountStat());
    setcd_suc_num(user.getAdSuccess(kVideoWatched));
    settabscr_suc_num(user.getAdSuccess(kInterstitialShown));
    setrevival_suc_num(user.getreLifeSuccess());
}

void CPlayerDataArchive::upload() const {
    // Sending comes before the reset, and both depend on the same flag, so counts are not cleared
    // without having been handed over. With 3 watched videos the record carries 3, and the next
    // period starts from 0.
    if (m_loaded) {
        KVexloWarper::instance().reportPlayerDataArchive(*this);
        startNewPeriod(CUserData::instance());
    }
}

void reportPlayerData(PlayerMoment moment) {
    CPlayerDataArchive& record = CPlayerDataArchive::instance();
    // Starting has to come before loading, because init clears the fields and the loaded flag.
    record.BeginWriteArchive();
    record.loadData(moment);
    record.EndWriteArchive();
}

} // namespace melorune
