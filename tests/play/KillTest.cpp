#include "core/CLogic.h"
#include "data/player/CLevelRecord.h"
#include "engine/io/Files.h"
#include "engine/io/Text.h"
#include "support/PlayerTest.h"
#include "support/Shell.h"

#include <random>
#include <regex>

namespace melorune {
namespace {

constexpr int kRuns = 10;

using KillTest = PlayerTest;

/// Ever longer runs of the first song, each followed by a look at its result page.
std::string script() {
    std::string commands;
    for (int run = 1; run <= kRuns; ++run) {
        commands += engine::format("level 1\nplay %d\nwrong\nuntil 2055\nstate\nframes 300\n", 7 * run);
    }
    return commands;
}

// The moment of the kill differs from run to run, so --gtest_repeat makes the long form.
TEST_F(KillTest, NoResultThatWasShownIsLost) {
    std::random_device chance;
    const int answersBeforeKill = std::uniform_int_distribution(5, 5 * kRuns)(chance);
    const TempFolder folder;
    engine::writeFile(folder / "script", script());
    runShell(
        folder.path(),
        engine::format(
            "touch answers; (cat script; yes 'frames 1') | melorune-driver --profile p >answers & game=$!\n"
            "while [ $(wc -l <answers) -lt %d ] && kill -0 $game; do sleep 0.01; done\n"
            "kill -9 $game; wait",
            answersBeforeKill));

    const std::string answers = engine::readFile(folder / "answers").value_or("");
    const std::regex result(R"("score":(\d+),"grade":(\d+),"lives":\d+,"gold":(\d+))");
    const std::vector<std::smatch> shown(std::sregex_iterator(answers.begin(), answers.end(), result), {});
    ASSERT_FALSE(shown.empty()) << answers;

    config().profile = folder / "p";
    ASSERT_TRUE(startAtHome());
    EXPECT_GE(logic().GetLevelRecord(1)->bestScore, engine::toInt(shown.back().str(1)));
    EXPECT_GE(logic().GetLevelRecord(1)->grade, engine::toInt(shown.back().str(2)));
    EXPECT_GE(state().gold, engine::toInt(shown.back().str(3)));
    stop();
}

} // namespace
} // namespace melorune
