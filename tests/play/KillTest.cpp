#include "core/CLogic.h"
#include "data/player/CLevelRecord.h"
#include "driver/Commands.h"
#include "engine/io/Files.h"
#include "engine/io/Text.h"
#include "support/PlayerTest.h"
#include "support/Shell.h"

#include <ostream>
#include <random>
#include <regex>

namespace melorune {
namespace {

constexpr int kRuns = 10;

/// The songs that the driver's sample cards of those ids offer for gold and for diamonds.
constexpr int kSongForGold = 801;
constexpr int kSongForDiamonds = 701;

using KillTest = PlayerTest;

/// Each purchase, by real touches from the home page and back to it; a sample card stands in front of the
/// page until the next `open`. The first diamond pack counts double.
constexpr std::array<const char*, 6> kPurchases{
    "press Button_diamond\nframes 60\npress Button_buy2\nframes 400\n",
    "press Button_coin\nframes 60\npress Button_buy2\nframes 60\nback\nframes 60\n",
    "press Button_life\nframes 60\npress Button_buy1\nframes 200\nback\nframes 60\n",
    "open 4097\nframes 30\npress Button_pay\nframes 60\nopen 513\nframes 60\n",
    "open 4101\nframes 30\npress Button_play\nframes 60\nopen 513\nframes 60\n",
    "press Button_diamond\nframes 60\npress Button_buy1\nframes 100\nback\nframes 60\n",
};
constexpr const char* kHome = "open 513\nframes 60\n";
static_assert(eUI::HomeTab == eUI{513} && eUI::CardLockedPay == eUI{4097} &&
              eUI::CardLockedDiamond == eUI{4101});

/// What a purchase changes.
struct Holdings {
    int gold = 0;
    int diamonds = 0;
    int lives = 0;
    bool hasSongForGold = false;
    bool hasSongForDiamonds = false;

    bool operator==(const Holdings&) const = default;

    friend std::ostream& operator<<(std::ostream& out, const Holdings& held) {
        return out << held.gold << " gold, " << held.diamonds << " diamonds, " << held.lives
                   << " lives, songs " << held.hasSongForGold << held.hasSongForDiamonds;
    }
};

Holdings holdings(const Driver& driver) {
    const auto bought = [](int levelId) {
        const CLevelRecord* const record = logic().GetLevelRecord(levelId);
        return record != nullptr && !isLocked(record->unlockState);
    };
    const Driver::State state = driver.state();
    return {state.gold, state.diamonds, state.lives, bought(kSongForGold), bought(kSongForDiamonds)};
}

std::string purchaseScript() {
    std::vector<std::string_view> steps{kHome};
    steps.insert(steps.end(), kPurchases.begin(), kPurchases.end());
    std::string commands;
    for (const std::string_view step : steps) {
        commands.append(step).append("state\n");
    }
    return commands;
}

/// Makes the purchases without a kill: what the player holds at the start and after each.
std::vector<Holdings> holdingsAfterEachPurchase(Driver& driver) {
    std::vector<Holdings> after;
    if (!driver.start()) {
        return after;
    }
    for (const std::string& line : engine::split(purchaseScript(), '\n')) {
        if (line == "state") {
            after.push_back(holdings(driver));
        } else if (!line.empty() && !runCommand(driver, line).ok) {
            ADD_FAILURE() << line << ": " << driver.error();
            return {};
        }
    }
    driver.stop();
    return after;
}

/// Ever longer runs of the first song, each followed by a look at its result page.
std::string script() {
    std::string commands;
    for (int run = 1; run <= kRuns; ++run) {
        commands += engine::format("level 1\nplay %d\nwrong\nuntil 2055\nstate\nframes 300\n", 7 * run);
    }
    return commands;
}

/// Plays the script in the profile folder/p, kills the game after a random number of answers between the
/// bounds, and gives the answers that came before the kill.
std::string answersBeforeKill(const TempFolder& folder, const std::string& script, int fewest, int most) {
    std::random_device chance;
    engine::writeFile(folder / "script", script);
    runShell(
        folder.path(),
        engine::format(
            "touch answers; (cat script; yes 'frames 1') | melorune-driver --profile p >answers & game=$!\n"
            "while [ $(wc -l <answers) -lt %d ] && kill -0 $game; do sleep 0.01; done\n"
            "kill -9 $game; wait",
            std::uniform_int_distribution(fewest, most)(chance)));
    return engine::readFile(folder / "answers").value_or("");
}

// The moment of the kill differs from run to run, so --gtest_repeat makes the long form.
TEST_F(KillTest, NoResultThatWasShownIsLost) {
    const TempFolder folder;
    const std::string answers = answersBeforeKill(folder, script(), 5, 5 * kRuns);
    const std::regex result(R"("score":(\d+),"grade":(\d+),"lives":\d+,"gold":(\d+))");
    const std::vector<std::smatch> shown(std::sregex_iterator(answers.begin(), answers.end(), result), {});
    ASSERT_FALSE(shown.empty()) << answers;

    config().profile = folder / "p";
    ASSERT_TRUE(startAtHome());
    EXPECT_GE(requireRecord(1).bestScore, engine::toInt(shown.back().str(1)));
    EXPECT_GE(requireRecord(1).grade, engine::toInt(shown.back().str(2)));
    EXPECT_GE(state().gold, engine::toInt(shown.back().str(3)));
    stop();
}

TEST_F(KillTest, NoPurchaseThatWasShownIsLostOrPaidTwice) {
    static const std::vector<Holdings> expected = holdingsAfterEachPurchase(*this);
    ASSERT_EQ(expected.size(), kPurchases.size() + 1);

    const TempFolder folder;
    const std::string script = purchaseScript();
    const std::string answers =
        answersBeforeKill(folder, script, 1, static_cast<int>(std::ranges::count(script, '\n')));
    const std::regex stateAnswer(R"(^\{"screens")", std::regex::multiline);
    const auto shown = std::distance(std::sregex_iterator(answers.begin(), answers.end(), stateAnswer), {});

    config().profile = folder / "p";
    ASSERT_TRUE(startAtHome());
    // The game may have gone on after the last answer that reached us, but never back.
    const std::vector<Holdings> possible(expected.begin() + std::max<std::ptrdiff_t>(shown - 1, 0),
                                         expected.end());
    EXPECT_THAT(possible, ::testing::Contains(holdings(*this))) << answers;
    stop();
}

} // namespace
} // namespace melorune
