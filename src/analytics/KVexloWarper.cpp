/*
 * Turns game records into rows of text and hands them to a worker queue. A report method picks the
 * table type, queueRow builds the row on the caller's thread, and addTask wraps the text in a task
 * and pushes it. Both steps check for a server first, so without one neither a row nor a task is
 * built.
 */
#include "analytics/KVexloWarper.h"

#include "analytics/library/KFunction.h"
#include "analytics/library/KVexloHelper.h"
#include "analytics/records/CBattleArchive.h"
#include "analytics/tables/ReportTables.h"
#include "core/Deployment.h"
#include "core/Xtime.h"
#include "engine/io/Clock.h"
#include "engine/io/Text.h"

namespace melorune {

// A cache write that was killed midway left a draft, which no later write takes up.
bool KVexloWarper::Initialize() {
    KFunction::SetModulePath("assets/res/kvexlo");
    KFunction::RemoveStaleDrafts(KFunction::cacheFolder());
    return true;
}

// Asks the deployment on every call, so a changed server applies from the next row on.
bool KVexloWarper::isEnabled() {
    return !deployment().analyticsServer.empty();
}

void KVexloWarper::shutdown() {
    // Looks for an existing instance instead of creating one just to stop it.
    if (KVexloWarper* const queue = existing()) {
        queue->stop();
    }
}

void KVexloWarper::addTask(std::string_view table, std::string_view text) {
    if (isEnabled()) {
        push(std::make_unique<KVexloHelper>(table, text));
    }
}

template <typename Table, typename... Sources>
void KVexloWarper::queueRow(const Sources&... sources) {
    // Checked here to save the cost of building the row; addTask checks again because it can also
    // be called directly.
    if (isEnabled()) {
        const Table row(sources...);
        // The text is complete before it is queued, so the worker does not depend on the caller's
        // record.
        addTask(row.tableName(), row.getData());
    }
}

void KVexloWarper::reportTime(bool firstLaunch, bool firstLaunchToday, int installTime, MixState state) {
    queueRow<quorvelin_gameshow>(firstLaunch, firstLaunchToday, installTime, state);
}

void KVexloWarper::reportBattleArchive(const CBattleArchive& record) {
    // Arena runs go to a table of their own.
    if (record.getarena()) {
        queueRow<quorvelin2_hallplay>(record);
    } else {
        queueRow<quorvelin2_musicplay>(record);
    }
}

// This and the report methods below are each tied to one table type, which builds its row from the
// record.
void KVexloWarper::reportPlayerDataArchive(const CPlayerDataArchive& record) {
    queueRow<quorvelin2_playerdata>(record);
}

void KVexloWarper::reportUIShowArchive(const CUIShowArchive& record) {
    queueRow<quorvelin_tabshow>(record);
}

void KVexloWarper::reportAdsDataArchive(const CAdsDataArchive& record) {
    queueRow<quorvelin2_adddata>(record);
}

void KVexloWarper::reportDiamondBuyArchive(const CDiamondBuyArchive& record) {
    queueRow<quorvelin2_diamond>(record);
}

void KVexloWarper::reportEconomyArchive(const CEonomyArchive& record) {
    queueRow<quorvelin_coin>(record);
}

void KVexloWarper::reportLifeArchive(const CLifeArchive& record) {
    queueRow<quorvelin_life>(record);
}

void KVexloWarper::reportMusicMixArchive(const CMusicMixActionArchive& record) {
    queueRow<quorvelin2_mixaction>(record);
}

// Receivers expect the date padded and the time not.
std::string KVexloWarper::getPlayDate() {
    constexpr int kFirstYear = 1900;
    const std::tm now = Xtime::GetGameTime(engine::clock::unixSeconds());
    // Years count from 1900 and months from 0, so a tm_year of 116 with a tm_mon of 2 gives
    // 2016-03.
    return engine::format("%04d-%02d-%02d %d:%d:%d", kFirstYear + now.tm_year, now.tm_mon + 1, now.tm_mday,
                          now.tm_hour, now.tm_min, now.tm_sec);
}

} // namespace melorune
