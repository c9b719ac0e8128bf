#include "engine/io/Text.h"
#include "support/PlayerTest.h"

namespace melorune {
namespace {

/// The short form has six seeds. For a long one, set MELORUNE_MONKEY_SEEDS and MELORUNE_MONKEY_ACTIONS.
int fromEnvironment(const char* name, int fallback) {
    const char* const value = std::getenv(name);
    return value ? engine::toInt(value) : fallback;
}

class MonkeyTest : public PlayerTest, public ::testing::WithParamInterface<int> {
protected:
    /// On a tab page, or at the quit dialog.
    bool isAtRest() const {
        return hasQuit() || front() == eUI::ExitGame || categoryOf(front()) == UICategory::Tab;
    }
};

TEST_P(MonkeyTest, LeavesTheGameSoundAndWithAWayOut) {
    const int seed = GetParam();
    const Outcome outcome = std::array{Outcome::Granted, Outcome::Failed, Outcome::Absent}.at(seed % 3);
    settings().purchases = settings().videos = settings().shares = settings().interstitials = outcome;
    config().seed = seed;
    ASSERT_TRUE(startAtHome([seed] {
        if (seed % 2 == 1) {
            CUserData::instance().setUserLevel(12);
            CUserData::instance().SetCurCoin(3000);
        }
    }));

    constexpr int kActionsBetweenChecks = 50;
    for (int done = 0; done < fromEnvironment("MELORUNE_MONKEY_ACTIONS", 1000);
         done += kActionsBetweenChecks) {
        ASSERT_TRUE(monkey(kActionsBetweenChecks));
        ASSERT_GE(std::min({state().lives, state().gold, state().diamonds}), 0);
    }
    // The pause dialog is the one place that the back key only leads in and out of.
    for (int attempt = 0; attempt < 20 && !isAtRest(); ++attempt) {
        if (front() == eUI::Pause) {
            press("btn_quit");
        } else {
            back();
        }
        seconds(3);
    }
    EXPECT_TRUE(isAtRest()) << "stuck on screen " << static_cast<int>(front());
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Range(0, fromEnvironment("MELORUNE_MONKEY_SEEDS", 6)));

} // namespace
} // namespace melorune
