#include "services/plugins/CSigninPlugin.h"

#include "services/ServicesTest.h"
#include "services/plugins/CPluginManager.h"

namespace melorune {
namespace {

class CSigninPluginTest : public ServicesTest {
protected:
    static CSigninPlugin& signin() { return plugin<CSigninPlugin>(); }

    /// The streak day that was claimed, or 0.
    static int claim() {
        const auto offer = signin().RequestSingin();
        if (offer) {
            signin().OnSingin(offer->day);
        }
        return offer ? offer->day : 0;
    }
};

TEST_F(CSigninPluginTest, AWeekPaysDaysOneToSevenOnceEachAndWraps) {
    for (int day = 0; day < 7; ++day) {
        relaunchAt(day, 20);
        EXPECT_EQ(claim(), day + 1);
        relaunchAt(day, 21);
        EXPECT_EQ(claim(), 0);
    }
    EXPECT_EQ(user().GetCurHP(), 10 + 1 + 4);
    EXPECT_EQ(user().GetCurCoin(), 20 + 50 + 70);
    EXPECT_EQ(user().getCurrentEx(), 3 + 6);

    relaunchAt(7, 8);
    EXPECT_EQ(signin().RequestSingin(), (SigninOffer{1, RewardKind::Lives, 1}));
}

TEST_F(CSigninPluginTest, TheStreakGoesByLocalMidnights) {
    setClock(timeAt(1, 0) - 1);
    claim();
    for (const auto& [time, day] : {std::pair{timeAt(-3, 12), 0},
                                    {timeAt(1, 0) - 1, 0},
                                    {timeAt(1, 0), 2},
                                    {timeAt(2, 0) - 1, 2},
                                    {timeAt(2, 0), 1}}) {
        setClock(time);
        EXPECT_EQ(signin().RequestSingin().value_or(SigninOffer{}).day, day) << time - timeAt(0, 0);
    }
}

TEST_F(CSigninPluginTest, CountsTheDaysLaunchesAndWakeUps) {
    CPluginManager::instance().awake();
    relaunch();
    EXPECT_EQ(signin().GetGameTimes(), 3);
    relaunchAt(1, 0);
    EXPECT_EQ(signin().GetGameTimes(), 1);
}

} // namespace
} // namespace melorune
