/*
 * Adds up foreground time and sends it in two delayed reports after the game leaves the screen.
 * Going to the background closes the running period and starts the timers; coming back opens a new
 * period and drops them.
 */
#include "analytics/CScheduleReporter.h"

#include "analytics/KVexloWarper.h"
#include "analytics/records/CPlayerDataArchive.h"
#include "data/player/CUserData.h"
#include "engine/io/Clock.h"
#include "engine/scene/Scheduler.h"
#include "sound/SimpleAudioMixEngine.h"

#include <algorithm>
#include <limits>

namespace melorune {
namespace {

constexpr float kReportIntervalSeconds = 10;

} // namespace

void CScheduleReporter::init() {
    m_periodStartMs = engine::clock::unixMilliseconds();
}

void CScheduleReporter::prepareToReport() {
    const std::int64_t now = engine::clock::unixMilliseconds();
    // The player may have set the clock back.
    m_foregroundMs += std::max<std::int64_t>(now - m_periodStartMs, 0);
    // Moving the start along keeps a second call from counting the same time twice.
    m_periodStartMs = now;
    CUserData::instance().setSurvivalTime(
        static_cast<int>(std::min<std::int64_t>(m_foregroundMs, std::numeric_limits<int>::max())));

    float delay = 0;
    for (engine::Subscription& timer : m_timers) {
        // The delay grows, so the reports fall 10 s and 20 s after leaving.
        delay += kReportIntervalSeconds;
        timer = engine::scheduler().after(delay, [this] { updateToReport(); });
    }
}

void CScheduleReporter::endReport() {
    // Restarting the period leaves the background time uncounted.
    init();
    m_timers = {};
}

void CScheduleReporter::updateToReport() {
    const CUserData& user = CUserData::instance();
    // A start count of 0 or 1 means the first launch.
    KVexloWarper::instance().reportTime(user.GetStartTimes() < 2, false, user.GetInstallTime(),
                                        mixStateOf(SimpleAudioMixEngine::getInstance().IsMixing()));
    reportPlayerData(PlayerMoment::Leaving);
}

} // namespace melorune
