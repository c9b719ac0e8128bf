/*
 * Walks one game through several purchases, an ordinary run and a hall run, then presses quit and
 * compares what a collector received with a table of expected fields. The steps share a single
 * visit and the test stops at the first asserted one that fails, so rows are looked for only after
 * the whole path was played.
 */
#include "sound/SimpleAudioMixEngine.h"
#include "support/Collector.h"
#include "support/PlayerTest.h"

namespace melorune {
namespace {

using ::testing::Contains;
using ::testing::IsSupersetOf;

using ReportsTest = PlayerTest;

TEST_F(ReportsTest, AVisitReachesTheCollectorWithItsValues) {
    Collector collector;
    settings().deployment = deployment();
    // The last argument is 0, so a driver already named in the environment is kept and the dummy
    // is only the default.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    config().audio = engine::AudioOutput::Speakers;
    ASSERT_TRUE(begin({.gold = 900}));

    ASSERT_TRUE(click("Button_diamond") && press("Button_buy1") && seconds(6));
    ASSERT_TRUE(click("Button_coin") && click("Button_buy1") && click("Button_close"));
    ASSERT_TRUE(click("Button_life") && click("Button_buy1") && press("Button_buy4") && seconds(10));
    ASSERT_TRUE(open(eUI::CardLockedPay) && seconds(1) && click("Button_pay") && open(eUI::HomeTab));
    ASSERT_TRUE(playToResult(1, 12) && seconds(3));
    // The sound's threads and the uploader meet the game's in the same visit.
    EXPECT_TRUE(SimpleAudioMixEngine::getInstance().IsMixing());
    ASSERT_TRUE(hall(901) && play(20) && wrong() && until(eUI::HallPass) && seconds(3));
    ASSERT_TRUE(open(eUI::HomeTab) && open(eUI::ExitGame) && seconds(1));
    press("Button_quit");

    const std::pair<std::string, Collector::Row> expected[] = {
        {"diamond", {{"action", "4"}, {"gp_key", "diamond_001"}, {"diamond_num", "20"}}},
        {"coin", {{"coin_type", "1"}}},
        {"life", {{"package_id", "1"}, {"life2_num", "5"}}},
        {"adddata", {{"scene", "1"}, {"action", "6"}}},
        {"buymusicdata", {{"music_id", "801"}}},
        {"musicplay", {{"action", "6"}, {"music_id", "1"}, {"music_score", "12"}}},
        {"hallplay", {{"action", "6"}, {"hall_id", "901"}}},
        {"tabshow", {{"action", "1"}}},
        {"gameshow", {{"firstplay", "1"}}},
        {"playerdata", {{"dia_num", "19"}}},
    };
    for (const auto& [table, fields] : expected) {
        // A table passes when one of its rows holds all these fields together; further fields and
        // further rows do no harm.
        const auto arrived = Contains(IsSupersetOf(fields));
        const std::string name = "quorvelin2_" + table;
        // Waits with the same matcher as the check below, so a wait that ends without the row
        // still fails there and shows the rows that came.
        deliverUntil([&] { return ::testing::Value(collector.rows(name), arrived); });
        EXPECT_THAT(collector.rows(name), arrived) << table;
    }
}

} // namespace
} // namespace melorune
