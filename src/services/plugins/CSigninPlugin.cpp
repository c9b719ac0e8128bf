/*
 * Runs a reward streak of seven days and counts the launches of a day. `RequestSingin` only works
 * out the offer; `OnSingin` pays it and stores the day and the time of the claim, from which the
 * next request decides. Streak and launch count both rest on `checkSingin`, which sorts the days
 * since a stored time into three cases. Their times are stored apart, so a launch does not touch
 * the streak.
 */
#include "services/plugins/CSigninPlugin.h"

#include "core/Xtime.h"
#include "data/CDataManager.h"
#include "data/player/CUserData.h"
#include "services/plugins/CEconomyPlugin.h"
#include "services/plugins/CEnergyPlugin.h"
#include "services/plugins/CExpPlugin.h"

namespace melorune {
namespace {

constexpr int kStreakDays = 7;

int amountOf(const CTask_Row& row) {
    switch (row.getaward()) {
    case RewardKind::Lives:
        return row.getlife();
    case RewardKind::Gold:
        return row.getgold();
    case RewardKind::Experience:
        return row.getexp();
    default:
        return 0;
    }
}

} // namespace

CSigninPlugin::CSigninPlugin() {
    GoonGame();
}

std::optional<SigninOffer> CSigninPlugin::RequestSingin() const {
    const CUserData& user = CUserData::instance();
    const std::int64_t lastClaim = user.GetCurSigninTime();
    // A stored time of 0 stands for no claim yet, so the streak starts at day 1.
    const Gap gap = lastClaim == 0 ? Gap::Longer : checkSingin(lastClaim);
    if (gap == Gap::SameDay) {
        return std::nullopt;
    }
    // If day 3 was claimed yesterday, the offer is day 4. After day 7, or after a missed day, it
    // is day 1 again.
    const bool streakGoesOn = gap == Gap::NextDay && user.GetSigninDays() < kStreakDays;
    return Landing(streakGoesOn ? user.GetSigninDays() + 1 : 1);
}

// Call it once, with the day that `RequestSingin` offered: it pays without asking whether today is
// already claimed.
void CSigninPlugin::OnSingin(int day) {
    const SigninOffer offer = Landing(day);
    switch (offer.kind) {
    case RewardKind::Lives:
        plugin<CEnergyPlugin>().addEnergy(offer.amount);
        break;
    case RewardKind::Gold:
        plugin<CEconomyPlugin>().GainGold(offer.amount);
        break;
    case RewardKind::Experience:
        plugin<CExpPlugin>().increaseEx(offer.amount);
        break;
    default:
        break;
    }
    CUserData::instance().SetSigninDays(day);
    CUserData::instance().SetCurSigninTime(Xtime::GetGameSecond());
}

SigninOffer CSigninPlugin::Landing(int day) {
    const auto* const row = CDataManager::instance().GetDBRow<CTask_Row>(day);
    // A day without a table row gives kind `None` and amount 0; `OnSingin` then pays nothing but
    // still stores the day.
    return row != nullptr ? SigninOffer{day, row->getaward(), amountOf(*row)} : SigninOffer{day};
}

int CSigninPlugin::GetGameTimes() const {
    return CUserData::instance().GetClockInTimes();
}

bool CSigninPlugin::isViewdHall() const {
    return CUserData::instance().getViewedHall();
}

// A clock that was set back counts as the same day, so it earns no second reward.
CSigninPlugin::Gap CSigninPlugin::checkSingin(std::int64_t since) {
    const int days = Xtime::HowDays(since);
    if (days <= 0) {
        return Gap::SameDay;
    }
    return days == 1 ? Gap::NextDay : Gap::Longer;
}

void CSigninPlugin::GoonGame() {
    CUserData& user = CUserData::instance();
    // Has to be worked out before `SetCurClockIn` replaces the time, or each launch would seem to
    // fall on the same day as the last.
    const bool sameDay = checkSingin(user.GetCurClockIn()) == Gap::SameDay;
    user.SetClockInTimes(sameDay ? user.GetClockInTimes() + 1 : 1);
    user.SetCurClockIn(Xtime::GetGameSecond());
}

} // namespace melorune
