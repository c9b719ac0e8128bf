#include "services/plugins/CHallLogicPlugin.h"

#include "services/ServicesTest.h"

namespace melorune {
namespace {

class CHallLogicPluginTest : public ServicesTest {
protected:
    static CHallLogicPlugin& halls() { return plugin<CHallLogicPlugin>(); }
};

TEST_F(CHallLogicPluginTest, EachHallOpensAndIsRecommendedAtItsOwnLevel) {
    using enum HallState;
    for (const auto& [level, first, second, recommended] : {std::tuple{1, Locked, Locked, 0},
                                                            {2, Open, Locked, 901},
                                                            {3, Open, Locked, 0},
                                                            {4, Open, SecondOpen, 902}}) {
        user().setUserLevel(level);
        const auto records = halls().getRecordList();
        EXPECT_EQ(records.at(0).state, first) << level;
        EXPECT_EQ(records.at(1).state, second) << level;
        EXPECT_EQ(records.at(1).locked, second == Locked) << level;
        EXPECT_EQ(halls().needRecomendHall().id, recommended) << level;
    }
}

TEST_F(CHallLogicPluginTest, AHallEnteredOrDeclinedIsNotRecommended) {
    user().setUserLevel(2);
    user().setHallEnter(901, true);
    EXPECT_FALSE(halls().needRecomendHall().recommendable);
    user().setUserLevel(4);
    user().setHallRecomend(902, false);
    EXPECT_EQ(halls().needRecomendHall().id, 0);
}

TEST_F(CHallLogicPluginTest, TheOnlineFigureFallsOverFiftyNineSeconds) {
    for (const auto& [second, people] : {std::pair{0, 55'000}, {1, 54'992}, {30, 49'866}, {58, 45'007}}) {
        setClock(59'000'000 + second);
        EXPECT_EQ(CHallLogicPlugin::getOnlinePeople(), people);
    }
}

} // namespace
} // namespace melorune
