#include "services/plugins/CRatePlugin.h"

#include "core/CLogic.h"
#include "data/player/CPlayerManger.h"
#include "services/ServicesTest.h"

namespace melorune {
namespace {

constexpr int kPeriod = 79'201;

class CRatePluginTest : public ServicesTest {
protected:
    CRatePluginTest() { java().answer("canAdShow", true); }

    static CRatePlugin& rate() { return plugin<CRatePlugin>(); }

    /// Finishes runs a minute apart, with one character for each: 'x' when `interrupts` said so.
    std::string play(int runs, const std::function<bool()>& interrupts) {
        std::string pattern;
        for (int run = 0; run < runs; ++run) {
            rate().countFinishedRun();
            pattern += interrupts() ? 'x' : '.';
            wait(60);
        }
        return pattern;
    }

    std::string prompts(int runs) {
        return play(runs, [] { return rate().isShowRate(); });
    }

    std::string interstitials(int runs) {
        return play(runs, [] {
            return rate().hasResultAdmobChance() && rate().playAdMob(AdScene::ResultInterstitial);
        });
    }
};

TEST_F(CRatePluginTest, ThePromptWaitsAPeriodAndThenNeedsEnoughRunsWithinOne) {
    java().setRemote("rate_days", 3);
    const std::int64_t firstRun = now();
    EXPECT_EQ(prompts(4), "....");

    setClock(firstRun + kPeriod - 1);
    relaunch();
    EXPECT_EQ(prompts(3), "...") << "the first of these is a second too early to count";

    setClock(now() + kPeriod);
    relaunch();
    EXPECT_EQ(prompts(2), "..") << "the old window has run out";
    relaunch();
    EXPECT_EQ(prompts(2), ".x");
}

TEST_F(CRatePluginTest, ThePromptEndsForGoodAfterThreeShowings) {
    java().setRemote("rate_days", 1);
    prompts(1);
    wait(kPeriod);
    for (int showing = 0; showing < 3; ++showing) {
        EXPECT_EQ(prompts(1), "x");
        logic().player().setShowTime();
    }
    prompts(1);
    relaunch();
    EXPECT_EQ(prompts(2), "..");
}

TEST_F(CRatePluginTest, InterstitialsKeepTheirPaceAndAreLoadedAhead) {
    EXPECT_EQ(interstitials(2), "..");
    EXPECT_TRUE(java().calls("adPrepare").empty());
    relaunch();
    EXPECT_EQ(interstitials(3), "..x");
    EXPECT_EQ(java().calls("adPrepare").size(), 2U);

    java().answer("canAdShow", false);
    EXPECT_EQ(interstitials(6), "......");
    java().answer("canAdShow", true);
    EXPECT_EQ(interstitials(2), "x.");
}

TEST_F(CRatePluginTest, InterstitialsObeyTheDailyCapEvenAtAPaceOfZero) {
    java().setRemote("sch_tab", 0);
    java().setRemote("num_tab", 2);
    EXPECT_EQ(interstitials(4), "xx..");
    relaunchAt(1, 0);
    EXPECT_EQ(interstitials(3), "xx.");
}

TEST_F(CRatePluginTest, NoInterstitialsInTheGracePeriodOrOutsideTheDeviceRange) {
    java().setRemote("install_gaptime", 3);
    interstitials(1);
    relaunchAt(2, 23);
    EXPECT_EQ(interstitials(6), "......");
    relaunchAt(4, 0);
    EXPECT_EQ(interstitials(4), "...x");
    java().setRemote("range_tab", 0);
    EXPECT_EQ(interstitials(6), "......");
}

} // namespace
} // namespace melorune
