/*
 * Decides on which days the first-purchase offer appears and opens it a little later.
 * `CheckRecharge` asks `CheckGameTimes` whether today is in the stored schedule and, if so, starts
 * a timer that `Update` runs down. The launch count from the sign-in plugin limits most of this to
 * the first launch of a day.
 */
#include "services/plugins/CRechargePlugin.h"

#include "core/Notifications.h"
#include "core/Xtime.h"
#include "data/player/CUserData.h"
#include "engine/scene/NotificationCenter.h"
#include "platform/CCloudData.h"
#include "services/plugins/CSigninPlugin.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <array>

namespace melorune {
namespace {

constexpr float kOfferDelaySeconds = 0.5f;

// The stored schedule is a number whose digits are the days, counted from 1, that the offer is still to be
// shown on. A day that was missed is not made up.
constexpr int kNotStarted = 0;
constexpr int kFinished = -1;
constexpr int kNewPlayerSchedule = 246;
constexpr int kEarlierPlayerSchedule = 35;

/// On day `daysSinceStart` + 1 the offer shows if that number stands at `place` in the schedule.
struct OfferDay {
    int daysSinceStart;
    int place;
    int scheduleAfter;
};

// For 246: on day 2, 246 / 100 gives 2 and leaves 46; on day 4, 46 / 10 gives 4 and leaves 6; day
// 6 finishes it. If day 2 was missed, 246 / 10 % 10 is still 4 on day 4.
constexpr std::array<OfferDay, 5> kOfferDays{{
    {1, 100, 46},
    {2, 10, 5},
    {3, 10, 6},
    {4, 1, kFinished},
    {5, 1, kFinished},
}};

int digitAt(int number, int place) {
    constexpr int kBase = 10;
    return number / place % kBase;
}

int launchesToday() {
    return plugin<CSigninPlugin>().GetGameTimes();
}

void startSchedule(int schedule) {
    CUserData::instance().SetRechargeShow(schedule);
    CUserData::instance().SetRechargeShowTime(Xtime::GetGameSecond());
}

} // namespace

void CRechargePlugin::Update(float dt) {
    if (!m_offerDueFor) {
        return;
    }
    *m_offerDueFor += dt;
    UIManager& screens = UIManager::instance();
    // The timer keeps growing until the top bar exists, so the offer waits for it however long
    // that takes.
    if (*m_offerDueFor > kOfferDelaySeconds && screens.GetUI(eUI::TopBar) != nullptr) {
        m_offerDueFor.reset();
        if (screens.GetUI(eUI::FirstCharge) == nullptr) {
            screens.Push(eUI::FirstCharge);
        }
    }
}

bool CRechargePlugin::IsFristRecharge() {
    m_firstPurchasePending = CUserData::instance().GetRecharge() == 0;
    return m_firstPurchasePending;
}

void CRechargePlugin::AddRecharge() {
    CUserData& user = CUserData::instance();
    user.SetRecharge(user.GetRecharge() + 1);
    engine::notifications().post(notification::kRemoveHomeCard, eUI::CardFirstCharge);
}

bool CRechargePlugin::CheckRecharge() {
    if (launchesToday() == 1) {
        m_offerDoneToday = false;
    }
    if (!IsFristRecharge() || m_offerDoneToday || !CheckGameTimes()) {
        return false;
    }
    m_offerDueFor = 0;
    m_offerDoneToday = true;
    return true;
}

bool CRechargePlugin::CheckGameTimes() {
    CUserData& user = CUserData::instance();
    if (Xtime::IsToday(user.GetInstallTime())) {
        // Each check on the day of installation writes the schedule anew, so its first day stays
        // that day.
        startSchedule(kNewPlayerSchedule);
        return false;
    }
    const int schedule = user.GetRechargeShow();
    if (schedule == kNotStarted) {
        startSchedule(kEarlierPlayerSchedule);
        return true;
    }
    if (schedule == kFinished || launchesToday() != 1) {
        return false;
    }
    const int days = Xtime::HowDays(user.GetRechargeShowTime());
    const auto today = std::ranges::find(kOfferDays, days, &OfferDay::daysSinceStart);
    if (today == kOfferDays.end() || digitAt(schedule, today->place) != days + 1) {
        return false;
    }
    // Using up today's digit stops a second check from offering again: on day 2 the remaining 46
    // has 0 in the hundreds place, not 2.
    user.SetRechargeShow(today->scheduleAfter);
    return true;
}

bool CRechargePlugin::CheckSecondLoginReward() {
    if (!CCloudData::instance().isClaimkey() || m_rewardDialogShown || launchesToday() != 2) {
        return false;
    }
    m_rewardDialogShown = true;
    UIManager::instance().Push(eUI::SignReward);
    return true;
}

} // namespace melorune
