#include "driver/Commands.h"
#include "engine/io/Text.h"
#include "platform/NativeCallbacks.h"
#include "rig/DiskWrites.h"
#include "rig/TempFolder.h"
#include "support/PlayerTest.h"

#include <filesystem>

namespace melorune {
namespace {

/// The second pack holds 53 diamonds, and the player's first purchase pays double.
constexpr int kFirstPurchaseOfPackTwo = 106;
/// The store waits 20 seconds for an answer.
constexpr int kFramesBeforeGivingUp = 20 * 60;

/// The purchase service of these games takes a purchase and never answers it.
class PurchaseTest : public PlayerTest {
protected:
    PurchaseTest() { settings().purchases = Outcome::Pending; }

    /// Carries out driver commands, one a line, as the driver program does.
    bool run(std::string_view script) {
        for (const std::string& line : engine::split(script, '\n')) {
            if (!line.empty() && !runCommand(*this, line).ok) {
                return fail(line + ": " + error());
            }
        }
        return true;
    }

    bool inFront(eUI screen) const { return !state().screens.empty() && state().screens.front() == screen; }
    bool has(eUI screen) const { return std::ranges::count(state().screens, screen) > 0; }

    /// Buys pack two from the home page, sees the store give up, and leaves both the notice and the store.
    bool buyAndLeave() {
        return run("press Button_diamond\nframes 60\npress Button_buy2\nuntil 2064\nframes 60\npress "
                   "Button_ok\nframes "
                   "30\n"
                   "press Button_1\nframes 60\n") &&
               !has(eUI::StoreDiamond);
    }

    /// What a kill of the game at this moment would leave of its profile: only what has reached the disk.
    void copyWhatAKillWouldLeave(const std::filesystem::path& to) const {
        std::filesystem::copy(profile(), to, std::filesystem::copy_options::recursive);
    }
};

TEST_F(PurchaseTest, AServiceThatNeverAnswersLetsThePlayerOutWithinAMinuteAndAgain) {
    ASSERT_TRUE(begin());
    ASSERT_TRUE(run("press Button_diamond\nframes 60\npress Button_buy2\nframes 2\n")) << error();
    EXPECT_TRUE(inFront(eUI::LoadingMask));
    ASSERT_TRUE(run("back\nframes " + std::to_string(kFramesBeforeGivingUp - 120))) << error();
    EXPECT_TRUE(inFront(eUI::LoadingMask));

    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(run("until 2064")) << error();
        EXPECT_TRUE(inFront(eUI::FailToPay));
        // An answer may still come and pay, so the notice must say neither that it failed nor that nothing
        // was charged.
        EXPECT_EQ(text("Text_title_fail"), "Purchase not confirmed");
        EXPECT_EQ(text("Text_purchasefailed"),
                  "The store has not answered. If you are charged, the diamonds will still arrive.");
        EXPECT_TRUE(has(eUI::StoreDiamond));
        EXPECT_FALSE(has(eUI::LoadingMask));
        ASSERT_TRUE(run("frames 60\npress Button_ok\nframes 30\npress Button_buy2\nframes 2\n")) << error();
        EXPECT_TRUE(inFront(eUI::LoadingMask));
    }
    EXPECT_EQ(java().count("doAction"), 4);
    EXPECT_EQ(state().diamonds, 0);
}

TEST_F(PurchaseTest, AnAnswerWithNoStoreOpenIsPaidOnceAlsoAfterAKill) {
    struct Case {
        const char* name;
        int framesBeforeTheKill;
    };
    const TempFolder folder;
    for (const Case& test : {Case{"a kill before the next frame", 0}, {"a kill after it", 1}}) {
        SCOPED_TRACE(test.name);
        const std::filesystem::path played = folder / test.name;
        const std::filesystem::path killed = played.string() + " killed";
        config().profile = played;
        ASSERT_TRUE(begin() && buyAndLeave()) << error();

        NativeCallbacks::payCallback(CEconomyPlugin::kPurchaseSucceeded);
        ASSERT_TRUE(frames(test.framesBeforeTheKill));
        copyWhatAKillWouldLeave(killed);
        ASSERT_TRUE(frames(1));
        EXPECT_EQ(state().diamonds, kFirstPurchaseOfPackTwo);
        ASSERT_TRUE(run("press Button_diamond\nframes 60\n")) << error();
        EXPECT_EQ(text("num_diamond"), std::to_string(kFirstPurchaseOfPackTwo));

        config().profile = killed;
        ASSERT_TRUE(begin());
        EXPECT_EQ(state().diamonds, kFirstPurchaseOfPackTwo);
        ASSERT_TRUE(run("open 2051\nframes 60\n")) << error();
        EXPECT_EQ(state().diamonds, kFirstPurchaseOfPackTwo);
        EXPECT_EQ(CUserData::instance().GetRecharge(), 1);
    }
}

TEST_F(PurchaseTest, AKillInsideTheCreditKeepsThePurchaseItsDiamondsAndItsCountTogether) {
    const TempFolder folder;
    // Before the game opens its store, so that the store's writes are seen.
    DiskWrites writes;
    config().profile = folder / "played";
    ASSERT_TRUE(begin() && buyAndLeave()) << error();

    NativeCallbacks::payCallback(CEconomyPlugin::kPurchaseSucceeded);
    std::vector<std::filesystem::path> kills;
    writes.beforeEach([&] {
        kills.push_back(folder / ("killed before write " + std::to_string(kills.size())));
        copyWhatAKillWouldLeave(kills.back());
    });
    ASSERT_TRUE(frames(1));
    writes.beforeEach({});
    ASSERT_EQ(state().diamonds, kFirstPurchaseOfPackTwo);
    ASSERT_FALSE(kills.empty());

    // Whatever the kill left, the purchase is paid once, and counted, by the time the game is back.
    for (const std::filesystem::path& killed : kills) {
        SCOPED_TRACE(killed.filename());
        config().profile = killed;
        ASSERT_TRUE(begin());
        EXPECT_EQ(state().diamonds, kFirstPurchaseOfPackTwo);
        EXPECT_EQ(CUserData::instance().GetRecharge(), 1);
    }
}

} // namespace
} // namespace melorune
