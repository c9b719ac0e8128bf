/*
 * Runs two independent schedules from counters and times kept in the user data. `countFinishedRun`
 * feeds both; the result page then asks `isShowRate` and `hasResultAdmobChance`. The rate prompt
 * needs a first wait and then enough runs within a window, while the interstitial needs a grace
 * period, enough runs since the last one and room under a daily cap. Stored request flags make the
 * next finished run set a starting time, and are cleared once it has.
 */
#include "services/plugins/CRatePlugin.h"

#include "core/CLogic.h"
#include "core/Xtime.h"
#include "data/player/CPlayerManger.h"
#include "data/player/CUserData.h"
#include "platform/CCloudData.h"
#include "platform/NativeUtils.h"

#include <algorithm>
#include <utility>

namespace melorune {
namespace {

/// Both the wait after the first run and the window in which runs are counted: just over 22 hours.
constexpr int kRatePeriodSeconds = 79'201;
constexpr int kMostPrompts = 3;
constexpr int kNoDailyCap = -1;
/// An interstitial is loaded after each of this many runs before it is due.
constexpr int kPreloadRuns = 2;

std::int64_t secondsSince(std::int64_t time) {
    return Xtime::GetGameSecond() - time;
}

int runsBetweenInterstitials() {
    // Kept at 1 or more because `begainCountByAd` divides by it.
    return std::max(CCloudData::instance().getSchTab(), 1);
}

AdAction outcomeOf(CAdPlugin::eVideoResult result) {
    switch (result) {
    case CAdPlugin::eVideoResult::Shown:
    case CAdPlugin::eVideoResult::Watched:
        return AdAction::Watched;
    case CAdPlugin::eVideoResult::Unavailable:
        return AdAction::Unavailable;
    default:
        return AdAction::NotRewarded;
    }
}

} // namespace

void CRatePlugin::countFinishedRun() {
    CUserData& user = CUserData::instance();
    // The requested starting times are set before the checks below read them. The run that starts
    // the rate wait is therefore not counted: zero seconds have passed, so `isBeginRate` is false.
    if (user.getRecordRateTime()) {
        saveBeginRateTime();
        user.setRecordRateTime(false);
    }
    if (user.getRecordAdTime()) {
        beginRecordFirstPlayTime();
        user.setRecordAdTime(false);
    }
    if (isBeginRate()) {
        if (user.getRecordDayTime()) {
            saveDayPlayTime();
            user.setRecordDayTime(false);
        }
        logic().player().addDayPlay();
    }
    if (isBeginShowResultAd()) {
        begainCountByAd();
        countOneDayCount();
    }
}

bool CRatePlugin::isShowRate() {
    const bool wanted = logic().player().mirrors().needRate;
    // Called for its effect on `m_enoughRuns`. `wanted` was copied beforehand, so a prompt that
    // `isEnoughShow` switches off does not change the answer of this same call.
    isEnoughPlay();
    isEnoughShow();
    return wanted && isBeginRate() && m_enoughRuns;
}

void CRatePlugin::saveBeginRateTime() {
    CUserData::instance().SetCurPlayinTime(Xtime::GetGameSecond());
}

bool CRatePlugin::isBeginRate() const {
    return secondsSince(CUserData::instance().GetCurPlayinTime()) >= kRatePeriodSeconds;
}

void CRatePlugin::saveDayPlayTime() {
    CUserData::instance().SetShowRateTime(Xtime::GetGameSecond());
}

bool CRatePlugin::isEnoughPlay() {
    CUserData& user = CUserData::instance();
    CPlayerManger& player = logic().player();
    // Zero means that no window was ever started; without this test it would pass for one that
    // ended long ago.
    if (user.GetShowRateTime() == 0) {
        return false;
    }
    if (secondsSince(user.GetShowRateTime()) >= kRatePeriodSeconds) {
        // The last window's verdict stands until a run has been counted in the next.
        user.setRecordDayTime(true);
        player.setDayPlay(0);
        return false;
    }
    m_enoughRuns = player.mirrors().playsToday >= CCloudData::instance().getDaysShowRate();
    return m_enoughRuns;
}

void CRatePlugin::isEnoughShow() {
    CPlayerManger& player = logic().player();
    if (player.readShowTime() >= kMostPrompts) {
        player.setIsNeedRate(false);
    }
}

bool CRatePlugin::hasResultAdmobChance() const {
    // `m_interstitialAllowedToday` starts out false and is set by `countOneDayCount`, so a run has
    // to be counted in this session before the answer can be true.
    return CCloudData::instance().isInRangTab() && isBeginShowResultAd() && isEnoughCountByAd() &&
           m_interstitialAllowedToday;
}

bool CRatePlugin::playAdMob(CAdPlugin::eVideoStat placement) {
    if (!NativeUtils::isCanAdShow(AdType::Interstitial, static_cast<int>(placement), 0)) {
        _reportAd(AdAction::Unavailable);
        return false;
    }
    // Set before the call, so that an answer arriving while `showAd` still runs is not ignored by
    // `_onVideoOver`.
    m_interstitialShowing = true;
    restartCountByAd();
    NativeUtils::showAd(AdType::Interstitial, static_cast<int>(placement), 0);
    incOneDayCount();
    return true;
}

void CRatePlugin::_onVideoOver(CAdPlugin::eVideoResult result) {
    // The exchange clears the mark as it reads it, so a repeated answer is not reported twice.
    if (std::exchange(m_interstitialShowing, false)) {
        _reportAd(outcomeOf(result));
    }
}

void CRatePlugin::beginRecordFirstPlayTime() {
    const std::int64_t now = Xtime::GetGameSecond();
    CUserData::instance().SetCurPlayAdinTime(now);
    CUserData::instance().SetOneDayCountTime(Xtime::midnightOf(now));
}

// The very second of the first run counts as past the grace period, and so does a clock that was set back.
bool CRatePlugin::isBeginShowResultAd() const {
    const std::int64_t elapsed = secondsSince(CUserData::instance().GetCurPlayAdinTime());
    const std::int64_t graceDays = CCloudData::instance().getInstallGapTime();
    return elapsed <= 0 || elapsed > graceDays * Xtime::kSecondsPerDay;
}

void CRatePlugin::begainCountByAd() {
    CUserData& user = CUserData::instance();
    const int runs = user.GetPlayNumByAd() + 1;
    user.SetPlayNumByAd(runs);

    const int pace = runsBetweenInterstitials();
    // With a pace of 5, runs 3 and 4 load an ad, and the count restarts when it is shown. With a
    // pace of 1 or 2 the threshold is not above zero, so every run loads one.
    if (runs % pace >= pace - kPreloadRuns) {
        NativeUtils::adPrepare(AdType::Interstitial);
    }
}

void CRatePlugin::countOneDayCount() {
    CUserData& user = CUserData::instance();
    const bool newWindow = secondsSince(user.GetOneDayCountTime()) >= Xtime::kSecondsPerDay;
    if (newWindow) {
        user.SetOneDayCountTime(Xtime::GetGameSecond());
        user.setOneDayCount(0);
    }
    const int cap = CCloudData::instance().getNumTab();
    // The cap is compared with interstitials shown, not runs finished. The run that opens a window
    // is allowed without looking at the cap.
    m_interstitialAllowedToday = newWindow || cap == kNoDailyCap || user.getOneDayCount() < cap;
}

bool CRatePlugin::isEnoughCountByAd() const {
    return CUserData::instance().GetPlayNumByAd() >= runsBetweenInterstitials();
}

void CRatePlugin::restartCountByAd() {
    CUserData::instance().SetPlayNumByAd(0);
}

void CRatePlugin::incOneDayCount() {
    CUserData& user = CUserData::instance();
    user.setOneDayCount(user.getOneDayCount() + 1);
}

void CRatePlugin::_reportAd(AdAction action) {
    reportAd(AdScene::ResultInterstitial, action);
}

} // namespace melorune
