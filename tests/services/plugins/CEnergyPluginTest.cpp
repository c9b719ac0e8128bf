#include "services/plugins/CEnergyPlugin.h"

#include "services/ServicesTest.h"

namespace melorune {
namespace {

class CEnergyPluginTest : public ServicesTest {
protected:
    static CEnergyPlugin& energy() { return plugin<CEnergyPlugin>(); }

    int secondsShown() { return takeLastNews(eUI::TopBar).lives.value().secondsToNext; }
};

TEST_F(CEnergyPluginTest, LivesComeBackWhileTheGameIsClosedAndTheRestCarriesOver) {
    wait(5000);
    ASSERT_TRUE(energy().decreaseEnergy(7));
    tick();
    EXPECT_EQ(energy().lives(), 3) << "time spent at the maximum earns nothing";
    EXPECT_EQ(secondsShown(), 600);

    setClock(now() + 1500);
    relaunch();
    tick();
    EXPECT_EQ(energy().lives(), 5);
    EXPECT_EQ(secondsShown(), 300);
    wait(299);
    EXPECT_EQ(energy().lives(), 5);
    wait(1);
    EXPECT_EQ(energy().lives(), 6);

    relaunchAt(400, 12);
    tick();
    EXPECT_EQ(energy().lives(), 10);
}

TEST_F(CEnergyPluginTest, SettingTheClockBackAndForwardAgainEarnsNothing) {
    energy().decreaseEnergy(5);
    tick();
    const std::int64_t start = now();
    setClock(start - 6000);
    relaunch();
    tick();
    setClock(start + 599);
    tick();
    EXPECT_EQ(energy().lives(), 5);
}

TEST_F(CEnergyPluginTest, OnlyGiftsExceedTheMaximumAndNothingIsSpentOnCredit) {
    energy().decreaseEnergy(9);
    EXPECT_FALSE(energy().decreaseEnergy(2));
    EXPECT_EQ(energy().lives(), 1);
    energy().increaseEnergy(12);
    EXPECT_EQ(energy().lives(), 10);
    energy().addEnergy(4);
    energy().increaseEnergy(1);
    relaunch();
    EXPECT_EQ(energy().lives(), 14);
}

TEST_F(CEnergyPluginTest, ALevelBeyondTheTableUsesItsLastRow) {
    user().setUserLevel(20);
    relaunch();
    EXPECT_EQ(energy().maxLives(), 15);
}

TEST_F(CEnergyPluginTest, ARecoveryTimeOfZeroIsReportedAndReplaced) {
    writeAsset("res/DB/life.csv", "lv,Life,LifeRecovery\n1,10,0\n");
    relaunch();
    EXPECT_EQ(logs().count("LifeRecovery"), 1);
    energy().decreaseEnergy(2);
    tick();
    wait(1000);
    EXPECT_EQ(energy().lives(), 9);
}

} // namespace
} // namespace melorune
