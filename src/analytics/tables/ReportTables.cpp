/*
 * Builds the rows that go to the analytics queue. Each constructor that takes a record copies the
 * record's fields, as text, into the field map of ReporterBase, on top of the common fields that
 * the base has already stored. A row therefore holds the values of the moment it is made, and
 * later changes to a shared record do not reach it. The song, hall and game-start rows also read
 * the player's current data. The mixer row works differently: it starts with the common fields
 * alone, gets the rest through its own setData, and is queued here by reportMixError.
 */
#include "analytics/tables/ReportTables.h"

#include "analytics/KVexloWarper.h"
#include "analytics/records/CAdsDataArchive.h"
#include "analytics/records/CBattleArchive.h"
#include "analytics/records/CDiamondBuyArchive.h"
#include "analytics/records/CEonomyArchive.h"
#include "analytics/records/CLifeArchive.h"
#include "analytics/records/CMusicMixActionArchive.h"
#include "analytics/records/CPlayerDataArchive.h"
#include "analytics/records/CUIShowArchive.h"
#include "data/player/CUserData.h"
#include "engine/io/Clock.h"

namespace melorune {
namespace {

constexpr int kMillisecondsPerSecond = 1000;

// Looked up again on each call, so a row gets the player's values as they are while it is being
// built. The reference is const because a report must only read them.
const CUserData& user() {
    return CUserData::instance();
}

// No goes out as 2, not as 0. MixState numbers its two known states in the same way and keeps 0
// for unknown.
std::string yesOrNo(bool yes) {
    return yes ? "1" : "2";
}

} // namespace

// The level, lives and gold come from CUserData and not from the record, so they are the player's
// values when the row is made, even where the record was filled earlier. The rest is what the
// record holds at that time, including fields that the current action did not set, because ending
// a record resets nothing.
quorvelin2_musicplay::quorvelin2_musicplay(const CBattleArchive& record)
    : ReporterBase("quorvelin2_musicplay") {
    // The order of the pairs is free, since the base keeps its fields sorted by name. The keys are
    // not: they are the names that the format file lists, so a key changed here has to change
    // there too.
    setData({
        {"action", record.getStraction()},
        {"player_level", getNumberStr(user().getUserLevel())},
        {"music_id", record.getStrmusic_id()},
        {"music_id2", record.getStrmusic_id2()},
        {"music_name", record.getStrmusic_name()},
        {"pass_record", record.getStrpass_record()},
        {"max_score", record.getStrmax_score()},
        {"max_star", record.getStrmax_star()},
        {"play_result", record.getStrplay_result()},
        {"score_type", record.getStrscore_type()},
        {"music_score", record.getStrmusic_score()},
        {"music_star", record.getStrmusic_star()},
        {"dead_tile", record.getStrdead_tile()},
        {"dead_site", record.getStrdead_site()},
        {"music_time1", record.getStrmusic_time1()},
        {"coin1_num", record.getStrcoin1_num()},
        {"exp1_num", record.getStrexp1_num()},
        {"life1_num", record.getStrlife1_num()},
        {"life_num", getNumberStr(user().GetCurHP())},
        {"coin_num", getNumberStr(user().GetCurCoin())},
        {"share_type", record.getStrshare_type()},
        {"deadtiles_num", record.getStrdeadtiles_num()},
        {"diamond1_num", record.getStrdiamond1_num()},
        {"state", record.getStrstate()},
    });
}

// Receivers rely on the misspelt key, on the constant state, and on speeds under the keys of scores.
quorvelin2_hallplay::quorvelin2_hallplay(const CBattleArchive& record) : ReporterBase("quorvelin2_hallplay") {
    // The hall row is made from the same kind of record as the song row but renames some fields:
    // music_id goes out as hall_id and music_time1 as play_time1. A change in how the record fills
    // either of them shows in both tables. The song's name, the stars and the play result have no
    // key here.
    setData({
        {"state", "0"},
        {"action", record.getStraction()},
        {"palyer_level", getNumberStr(user().getUserLevel())},
        {"max_score", record.getStrbest_speed()},
        {"score_type", record.getStrscore_type()},
        {"dead_tile", record.getStrdead_tile()},
        {"dead_site", record.getStrdead_site()},
        {"play_time1", record.getStrmusic_time1()},
        {"coin1_num", record.getStrcoin1_num()},
        {"exp1_num", record.getStrexp1_num()},
        {"life1_num", record.getStrlife1_num()},
        {"hall_id", record.getStrmusic_id()},
        {"life_num", getNumberStr(user().GetCurHP())},
        {"music_score", record.getStrSpeed()},
        {"coin_num", getNumberStr(user().GetCurCoin())},
        {"share_type", record.getStrshare_type()},
        {"deadtiles_num", record.getStrdeadtiles_num()},
        {"diamond1_num", record.getStrdiamond1_num()},
        {"music_id2", record.getStrmusic_id2()},
    });
}

// The last three go out as 0, whatever the record holds: receivers rely on it.
quorvelin2_playerdata::quorvelin2_playerdata(const CPlayerDataArchive& record)
    : ReporterBase("quorvelin2_playerdata") {
    // Gold, lives and level are the record's own here, unlike in the song and hall rows, so the
    // record must be filled with fresh values before the row is made.
    setData({
        {"inout_type", record.getStrinout_type()},
        {"installtime", record.getStrinstalltime()},
        {"player_level", record.getStrplayer_level()},
        {"exp_num", record.getStrexp_num()},
        {"star_num", record.getStrstar_num()},
        {"coin_num", record.getStrcoin_num()},
        {"life_num", record.getStrlife_num()},
        {"maxscore_beginner", record.getStrmaxscore_beginner()},
        {"maxscore_skilled", record.getStrmaxscore_skilled()},
        {"maxscore_master", record.getStrmaxscore_master()},
        {"buymusic_id", record.getStrbuymusic_id()},
        {"checkin_continue_num", record.getStrcheckin_continue_num()},
        {"rate_state", record.getStrrate_state()},
        {"dia_num", record.getStrdia_num()},
        {"dia_cosnum", record.getStrdia_cosnum()},
        {"dia_gainsun", record.getStrdia_gainsun()},
        {"cd_num", record.getStrcd_num()},
        {"tabscr_num", record.getStrtabscr_num()},
        {"revival_num", record.getStrrevival_num()},
        {"cd_suc_num", "0"},
        {"tabscr_suc_num", "0"},
        {"revival_suc_num", "0"},
    });
}

// The text handed to the base is the table's name in the queue, and it differs from the name of
// the type. Renaming the type changes no report; changing the text sends the rows to another
// table.
quorvelin_tabshow::quorvelin_tabshow(const CUIShowArchive& record) : ReporterBase("quorvelin2_tabshow") {
    // Enumerators go as their numbers, so a tap on the home page's video card has tab 200, area1
    // 2501 and action 2. Action 3 stands for a bought song as well as a rewarded video, and only
    // area1 tells the two apart.
    setData({
        {"source", record.getStrsource()},
        {"tab", record.getStrtab()},
        {"area1", record.getStrarea1()},
        {"area_type", record.getStrarea_type()},
        {"site", record.getStrsite()},
        {"music_id", record.getStrmusic_id()},
        {"music_name", record.getStrmusic_name()},
        {"music_type", record.getStrmusic_type()},
        {"action", record.getStraction()},
        {"click_num", record.getStrclick_num()},
        {"gain_num", record.getStrgain_num()},
    });
}

// Nothing is read from the player's data here, so whatever the advertisement gave must already be
// in gain_type and gain_num when the record is ended.
quorvelin2_adddata::quorvelin2_adddata(const CAdsDataArchive& record) : ReporterBase("quorvelin2_adddata") {
    setData({
        {"scene", record.getStrscene()},
        {"action", record.getStraction()},
        {"gain_type", record.getStrgain_type()},
        {"gain_num", record.getStrgain_num()},
        {"ad_type", record.getStrad_type()},
        {"askwindow_num", record.getStraskwindow_num()},
        {"askwindow", record.getStraskwindow()},
    });
}

// The action key tells the steps in the store apart. Fields that a step leaves alone go out with
// the value they had, unless the start of the record resets them.
quorvelin2_diamond::quorvelin2_diamond(const CDiamondBuyArchive& record)
    : ReporterBase("quorvelin2_diamond") {
    setData({
        {"gp_key", record.getStrgp_key()},
        {"source", record.getStrsource()},
        {"diamond_num", record.getStrdiamond_num()},
        {"package_id", record.getStrpackage_id()},
        {"action", record.getStraction()},
        {"source_type", record.getStrsource_type()},
    });
}

// The key coin2_num is distinct from the coin1_num of the song and hall rows, which carries the
// gold gained in a run.
quorvelin_coin::quorvelin_coin(const CEonomyArchive& record) : ReporterBase("quorvelin2_coin") {
    setData({
        {"action", record.getStraction()},
        {"source", record.getStrsource()},
        {"coin2_num", record.getStrcoin2_num()},
        {"package_id", record.getStrpackage_id()},
        {"coin_type", record.getStrcoin_type()},
        {"money", record.getStrmoney()},
        {"gp_key", record.getStrgp_key()},
    });
}

quorvelin_life::quorvelin_life(const CLifeArchive& record) : ReporterBase("quorvelin2_life") {
    setData({
        {"source", record.getStrsource()},
        {"life2_num", record.getStrlife2_num()},
        {"package_id", record.getStrpackage_id()},
        {"state", record.getStrstate()},
    });
}

// Choices of tone and decode times share this table, so each row carries the keys of both.
quorvelin2_mixaction::quorvelin2_mixaction(const CMusicMixActionArchive& record)
    : ReporterBase("quorvelin2_mixaction") {
    setData({
        {"state", record.getStrstate()},
        {"action", record.getStraction()},
        {"decotime", record.getStrdecotime()},
    });
}

// This row has no record behind it: the caller passes what it knows, and the clock and the
// player's data give the rest. The survival time is cut to whole seconds, so 61,500 milliseconds
// go out as 61. The mixer's state goes as its number, 1 for Mixing and 2 for NotMixing.
quorvelin_gameshow::quorvelin_gameshow(bool firstLaunch, bool firstLaunchToday, int installTime,
                                       MixState state)
    : ReporterBase("quorvelin2_gameshow") {
    setData({
        {"firstplay", yesOrNo(firstLaunch)},
        {"firstplay2", yesOrNo(firstLaunchToday)},
        {"starttime", std::to_string(engine::clock::unixSeconds())},
        {"installtime", getNumberStr(installTime)},
        {"source", "2"},
        {"survival_time", getNumberStr(user().getSurvivalTime() / kMillisecondsPerSecond)},
        {"coin_num", getNumberStr(user().GetCurCoin())},
        {"state", fieldText(state)},
    });
}

quorvelin2_mixerror::quorvelin2_mixerror() : ReporterBase("quorvelin2_mixerror") {}

// Hides the base's setData, which is why the call below names ReporterBase. Members that the
// caller has not set go out as their default "0", so the row has the full set of keys whatever is
// known about the mixer.
void quorvelin2_mixerror::setData(const quorvelin2_mixerror_data& data) {
    ReporterBase::setData({
        {"error", data.error},
        {"errdetail", data.errdetail},
        {"device", data.device},
        {"display", data.display},
        {"product", data.product},
        {"matchcfg", data.matchcfg},
        {"mixgap", data.mixgap},
        {"mixrate", data.mixrate},
        {"mixfill", data.mixfill},
        {"mixahead", data.mixahead},
    });
}

Quorvelin_BattleBehavir::Quorvelin_BattleBehavir() : ReporterBase("quorvelin2_player") {}

// While reporting is disabled no row is built and the data is dropped, not held for later. The
// row's time is that of this call, as the base reads the clock in its constructor.
void reportMixError(const quorvelin2_mixerror_data& data) {
    if (KVexloWarper::isEnabled()) {
        quorvelin2_mixerror row;
        row.setData(data);
        KVexloWarper::instance().reportData(row.tableName(), row.getData());
    }
}

} // namespace melorune
