#include "services/plugins/CRechargePlugin.h"

#include "core/Notifications.h"
#include "engine/scene/NotificationCenter.h"
#include "services/ServicesTest.h"
#include "services/plugins/CPluginManager.h"

namespace melorune {
namespace {

class CRechargePluginTest : public ServicesTest {
protected:
    static CRechargePlugin& recharge() { return plugin<CRechargePlugin>(); }

    /// Launches twice on each of the days, and returns those on which the offer opened.
    std::vector<int> offerDays(const std::vector<int>& days) {
        std::vector<int> offered;
        for (const int day : days) {
            for (const int hour : {11, 18}) {
                relaunchAt(day, hour);
                recharge().CheckRecharge();
                wait(1);
                if (isOpen(eUI::FirstCharge)) {
                    offered.push_back(day);
                }
            }
        }
        return offered;
    }
};

TEST_F(CRechargePluginTest, ANewPlayerSeesTheOfferOnDaysOneThreeAndFive) {
    EXPECT_EQ(offerDays({0, 1, 2, 3, 4, 5, 6, 7}), (std::vector{1, 3, 5}));
}

TEST_F(CRechargePluginTest, AMissedDayIsNotMadeUp) {
    EXPECT_EQ(offerDays({0, 2, 4, 5, 6}), (std::vector{5}));
}

TEST_F(CRechargePluginTest, AnEarlierPlayerSeesItAtOnceAndThenEverySecondDay) {
    EXPECT_EQ(offerDays({10, 11, 12, 13, 14, 15, 16}), (std::vector{10, 12, 14}));
}

TEST_F(CRechargePluginTest, APurchaseEndsTheOfferAndRemovesItsCard) {
    EXPECT_EQ(offerDays({0, 1}), (std::vector{1}));
    eUI removed = eUI::None;
    const auto observer = engine::notifications().observe(
        notification::kRemoveHomeCard, [&](const std::any& card) { removed = std::any_cast<eUI>(card); });
    recharge().AddRecharge();
    EXPECT_EQ(removed, eUI::CardFirstCharge);
    EXPECT_TRUE(offerDays({3, 5}).empty());
}

TEST_F(CRechargePluginTest, AnOfferDueOnWakingWaitsForTheTopBar) {
    recharge().CheckRecharge();
    open(eUI::BattleHud);
    setClock(timeAt(1, 9));
    CPluginManager::instance().awake();
    wait(60);
    EXPECT_FALSE(isOpen(eUI::FirstCharge));
    open(eUI::TopBar);
    tick();
    EXPECT_TRUE(isOpen(eUI::FirstCharge));
}

TEST_F(CRechargePluginTest, OnlyTheDaysSecondLaunchOpensTheReward) {
    EXPECT_FALSE(recharge().CheckSecondLoginReward());
    relaunch();
    EXPECT_TRUE(recharge().CheckSecondLoginReward());
    EXPECT_TRUE(isOpen(eUI::SignReward));
    EXPECT_FALSE(recharge().CheckSecondLoginReward());
    relaunch();
    EXPECT_FALSE(recharge().CheckSecondLoginReward());

    java().setRemote("claim_key", 0);
    relaunchAt(1, 9);
    relaunch();
    EXPECT_FALSE(recharge().CheckSecondLoginReward());
}

} // namespace
} // namespace melorune
