/*
 * Checks what the player sees during a run: flying icons, the offer to continue, reward counters
 * and banners. The continue test plays a real level and makes mistakes on purpose. The tests of
 * counters and banners open the play screen alone and hand it BattleHudInfo records through
 * Notify, which reaches a wanted state without playing. Much of this is about order and timing, so
 * the tests step a frame at a time and put a limit on every such loop.
 */
#include "battle/BattleHudInfo.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "support/PlayerTest.h"
#include "ui/RiseIconsLayer.h"
#include "ui/UIBase.h"

namespace melorune {
namespace {

class PlayScreensTest : public PlayerTest {
protected:
    static std::string textOf(eUI screen, std::string_view name) {
        return require<engine::Label>(screen, name).text();
    }

    /// The open play screen; the test fails when there is none.
    static UIBase& playScreen() {
        // Ask for it anew after each opening of the screen and do not keep the reference.
        return required(UIManager::instance().GetUI(eUI::BattleHud), "play screen");
    }
};

TEST_F(PlayScreensTest, FlyingIconsArriveOneAFrameThenEndOnceAndLeave) {
    ASSERT_TRUE(startAtHome());
    // A flight of no icons must still report its end, once.
    for (const int count : {0, 1, 10}) {
        int arrivals = 0;
        int ends = 0;
        bool twoInOneFrame = false;
        bool arrivedAfterTheEnd = false;
        const auto layer = engine::make<RiseIconsLayer>(engine::Vec2{100, 200}, engine::Vec2{560, 1080},
                                                        "icon_coin.png", count);
        // The callbacks refer to this turn's counters, so the layer must have left the scene
        // before the turn is over. They are set before the layer is added, so that no early call
        // is missed.
        layer->iconArrivedCallback = [&] {
            ++arrivals;
            arrivedAfterTheEnd = arrivedAfterTheEnd || ends > 0;
        };
        layer->flightEndCallback = [&] { ++ends; };
        engine::director().scene()->addChild(layer, RiseIconsLayer::kZOrder);
        for (int frame = 0; frame < 600 && ends == 0; ++frame) {
            const int before = arrivals;
            ASSERT_TRUE(frames(1));
            twoInOneFrame = twoInOneFrame || arrivals > before + 1;
        }
        // Two frames more would reveal a second end or a late icon, and give the layer time to
        // leave.
        ASSERT_TRUE(frames(2));
        EXPECT_EQ(arrivals, count);
        EXPECT_EQ(ends, 1) << count;
        EXPECT_FALSE(twoInOneFrame) << count;
        EXPECT_FALSE(arrivedAfterTheEnd) << count;
        EXPECT_EQ(layer->parent(), nullptr) << count;
    }
}

TEST_F(PlayScreensTest, EachContinueCostsItsOwnPriceWhileTheListCoversEveryContinue) {
    struct Case {
        double continues;
        std::vector<std::string> prices;
    };
    // Three prices cover three continues, and two continues use the first two. Four are more than
    // the list covers, and then every continue is free.
    for (const auto& [continues, prices] :
         {Case{3, {"2", "4", "8"}}, Case{4, {"0", "0", "0"}}, Case{2, {"2", "4"}}}) {
        // A new profile for each case, so the 50 diamonds are not touched by the case before. The
        // settings are in place before the game begins.
        const TempFolder fresh;
        config().profile = fresh.path();
        settings().remote["con_diamondnum"] = std::string("2|4|8");
        settings().remote["con_num"] = continues;
        ASSERT_TRUE(begin({.diamonds = 50}) && level(1) && play(60));
        std::vector<std::string> asked;
        for (std::size_t offer = 0; offer < prices.size(); ++offer) {
            ASSERT_TRUE(wrong() && until(eUI::Relive) && seconds(1)) << continues;
            // The price is read while the offer is open; accepting it closes the offer, and the
            // run goes on for a while before the next mistake.
            asked.push_back(textOf(eUI::Relive, "Text_6"));
            ASSERT_TRUE(click("Button_2") && play(5));
        }
        EXPECT_EQ(asked, prices) << continues;
        int spent = 0;
        for (const std::string& price : prices) {
            spent += std::stoi(price);
        }
        EXPECT_EQ(state().diamonds, 50 - spent) << continues;
        // The profile's folder belongs to this turn, so the game is stopped before the turn ends.
        stop();
    }
}

TEST_F(PlayScreensTest, RewardCountersCountEveryArrivalAndGoOnlyAfterTheLast) {
    struct Case {
        RowType reward;
        engine::Vec2 touch;
        const char* counter;
        const char* number;
        const char* counted;
    };
    ASSERT_TRUE(start());
    // A touch at the origin stands for a reward without a place to fly from, and the counter then
    // stays at 0.
    for (const auto& [reward, touch, counter, number, counted] :
         {Case{RowType::RewardCoin, {200, 400}, "coinCounter", "bonus_number", "3"},
          Case{RowType::RewardCoin, {0, 0}, "coinCounter", "bonus_number", "0"},
          Case{RowType::RewardLife, {200, 400}, "lifeCounter", "bonus_lifenumber", "3"}}) {
        ASSERT_TRUE(open(eUI::BattleHud));
        BattleHudInfo pickUp;
        pickUp.score = 5;
        pickUp.touch = touch;
        pickUp.rowType = reward;
        pickUp.runState = SettlementState::Running;
        bool goneEarly = false;
        for (int taken = 0; taken < 3; ++taken) {
            playScreen().Notify(pickUp);
            ASSERT_TRUE(frames(4));
        }
        // Stops as soon as the number is reached, so goneEarly tells of a counter hidden before
        // the last arrival. It is ignored without a touch, where no counter has to appear.
        for (int frame = 0; frame < 120 && textOf(eUI::BattleHud, number) != counted; ++frame) {
            ASSERT_TRUE(frames(1));
            goneEarly = goneEarly || !require(eUI::BattleHud, counter).visible();
        }
        EXPECT_EQ(textOf(eUI::BattleHud, number), counted) << counter;
        EXPECT_FALSE(goneEarly && touch != engine::Vec2{}) << counter;
        ASSERT_TRUE(seconds(2));
        EXPECT_FALSE(require(eUI::BattleHud, counter).visible()) << counter;
    }
}

TEST_F(PlayScreensTest, BannersFollowTheGradeAndTheStageAndNeverCutAStarShort) {
    constexpr int kMostFrames = 600;
    const auto shows = [](std::string_view name) { return require(eUI::BattleHud, name).visible(); };
    const auto record = [](int grade, BannerCue banner = BannerCue::None, bool arena = false) {
        BattleHudInfo info;
        info.score = 7;
        info.grade = grade;
        info.banner = banner;
        info.arena = arena;
        info.arenaSpeed = 3.14159f;
        info.runState = SettlementState::Running;
        return info;
    };
    // Steps until the banner has gone, and answers how many frames that took.
    const auto framesUntilGone = [&](std::string_view name) {
        // Answers 0 for a banner that does not show, and kMostFrames for one that never goes,
        // which the caller can tell from a real length.
        int frame = 0;
        while (frame < kMostFrames && shows(name) && frames(1)) {
            ++frame;
        }
        return frame;
    };
    ASSERT_TRUE(start());

    ASSERT_TRUE(open(eUI::BattleHud));
    playScreen().Notify(record(1));
    ASSERT_TRUE(frames(1));
    EXPECT_TRUE(shows("stars"));
    EXPECT_FALSE(shows("scoreTexts"));
    const int starFrames = framesUntilGone("stars");
    ASSERT_LT(starFrames, kMostFrames);
    EXPECT_TRUE(shows("scoreTexts"));

    // The same grade again neither starts its star anew nor lengthens it.
    ASSERT_TRUE(open(eUI::BattleHud));
    playScreen().Notify(record(1));
    ASSERT_TRUE(frames(starFrames / 2));
    playScreen().Notify(record(1));
    // The first measurement began one frame after Notify, so a star lasts starFrames + 1. With 60
    // measured and 30 run, at most 31 may remain.
    EXPECT_LE(framesUntilGone("stars"), starFrames - starFrames / 2 + 1);

    struct Case {
        const char* name;
        BannerCue cue;
        const char* banner;
        bool waitsForTheStar;
    };
    // Bonus time takes the star's place at once, while endless rush holds back until the star has
    // run out.
    for (const auto& [name, cue, banner, waits] :
         {Case{"bonus time", BannerCue::BonusTime, "bonusTime", false},
          Case{"endless rush", BannerCue::EndlessRush, "endlessRush", true}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(open(eUI::BattleHud));
        playScreen().Notify(record(3));
        ASSERT_TRUE(frames(2));
        playScreen().Notify(record(3, cue));
        ASSERT_TRUE(frames(1));
        EXPECT_EQ(shows(banner), !waits);
        EXPECT_EQ(shows("stars"), waits);
        // For bonus time the star has gone already, so this returns without running a frame.
        framesUntilGone("stars");
        ASSERT_TRUE(frames(1));
        EXPECT_TRUE(shows(banner));
        EXPECT_FALSE(shows("scoreTexts"));
    }

    // A hall run shows its speed and none of a song's marks.
    ASSERT_TRUE(open(eUI::BattleHud));
    // The grade and the cue would each bring up a banner in a song's run; here neither may, and
    // 3.14159 is shown as 3.142.
    playScreen().Notify(record(2, BannerCue::BonusTime, true));
    ASSERT_TRUE(frames(1));
    for (const char* banner : {"stars", "crowns", "bonusTime", "endlessRush"}) {
        EXPECT_FALSE(shows(banner)) << banner;
    }
    EXPECT_TRUE(shows("scoreTexts"));
    EXPECT_EQ(textOf(eUI::BattleHud, "score_num"), "3.142");
}

} // namespace
} // namespace melorune
