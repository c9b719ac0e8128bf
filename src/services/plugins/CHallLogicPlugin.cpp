/*
 * Makes hall records from the level table, the player's level and the stored hall flags, keeping
 * no list between calls. `buildInfoById` fills each record, and `needRecomendHall` builds the
 * whole list again to pick from it.
 */
#include "services/plugins/CHallLogicPlugin.h"

#include "core/Xtime.h"
#include "data/CDataManager.h"
#include "data/player/CUserData.h"

#include <cmath>
#include <numbers>

namespace melorune {
namespace {

constexpr int kPlaceholderId = 0;
constexpr int kPlaceholderLevel = 99;

constexpr double kOnlineMean = 50'000;
constexpr double kOnlineSwing = 5'000;
constexpr int kOnlineCycleSeconds = 59;

} // namespace

std::vector<CHallInfo> CHallLogicPlugin::getRecordList() const {
    return {buildInfoById(kBeginnerHallId, HallNumber::Beginner),
            buildInfoById(kSkilledHallId, HallNumber::Skilled)};
}

CHallInfo CHallLogicPlugin::buildInfoById(int id, HallNumber hallNumber) const {
    CHallInfo hall{.id = id, .locked = false, .hallNumber = hallNumber, .online = getOnlinePeople()};
    if (id == kPlaceholderId) {
        hall.state = HallState::Placeholder;
        hall.needLevel = kPlaceholderLevel;
        hall.entered = true;
    } else if (const auto* const row = CDataManager::instance().GetDBRow<CLevel_Row>(id)) {
        const CUserData& user = CUserData::instance();
        hall.needLevel = row->getNeedLv();
        hall.state = getHallTypeById(user.getUserLevel(), hall.needLevel);
        // Worked out before the Skilled hall's state may turn into `SecondOpen`, which replaces
        // both `Open` and `NoCondition` but must not replace `Locked`.
        hall.locked = hall.state == HallState::Locked;
        if (!hall.locked && hallNumber == HallNumber::Skilled) {
            hall.state = HallState::SecondOpen;
        }
        hall.entered = user.getHallEnter(id);
        hall.recommendable = user.getHallRecomend(id);
    }
    return hall;
}

CHallInfo CHallLogicPlugin::needRecomendHall() const {
    const int level = CUserData::instance().getUserLevel();
    for (const CHallInfo& hall : getRecordList()) {
        // The level has to match exactly: a hall that needs level 5 is no longer proposed at level
        // 6, even if it was not entered.
        if (hall.needLevel == level && !hall.entered && hall.recommendable) {
            return hall;
        }
    }
    return {};
}

HallState CHallLogicPlugin::getHallTypeById(int level, int needLevel) {
    if (needLevel == 0) {
        return HallState::NoCondition;
    }
    return level < needLevel ? HallState::Locked : HallState::Open;
}

int CHallLogicPlugin::getOnlinePeople() {
    const auto second = static_cast<double>(Xtime::GetGameSecond() % kOnlineCycleSeconds);
    // Half a cosine wave: 55,000 at second 0, falling to 45,007 at second 58, then a jump back to
    // the top.
    return static_cast<int>(kOnlineMean +
                            kOnlineSwing * std::cos(second * std::numbers::pi / kOnlineCycleSeconds));
}

} // namespace melorune
