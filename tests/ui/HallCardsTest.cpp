/*
 * Builds hall cards through UIManager, hands each its hall with Notify and reads the labels back
 * by name. What a card shows depends on two things that the tests set beforehand: the rank data
 * held by CWorldRankPlugin and bestSpeed in the player's record for the hall. The crowd also moves
 * with the game's clock, so its base is checked through HallCard::getOnlineNumber, whose swing has
 * a test of its own at fixed seconds. The last two tests go through the running game's screens
 * instead.
 */
#include "ui/cards/HallCards.h"
#include "core/CLogic.h"
#include "core/GameClient.h"
#include "data/player/CLevelRecord.h"
#include "engine/io/Text.h"
#include "engine/scene/Label.h"
#include "services/plugins/CHallInfo.h"
#include "services/plugins/CPluginManager.h"
#include "services/plugins/CWorldRankPlugin.h"
#include "support/GameTest.h"
#include "ui/UIManager.h"

namespace melorune {
namespace {

constexpr int kBeginnerHall = 901;
// Well-formed data with an empty list: the plugin gets something to read, but no entry for a hall.
constexpr const char* kNoRanks = R"({"mode_info":[]})";

class HallCardsTest : public GameTest {
protected:
    // A test that needs a window sets it again before it starts the game, as the one of the replay
    // offer does.
    HallCardsTest() { config().window.reset(); }

    // A missing label fails the test but does not end it: the caller goes on with an empty label,
    // so the other checks and cases still run. A label that is found belongs to the card, so the
    // reference must not be kept longer than the card.
    static const engine::Label& labelOf(engine::Node& card, std::string_view name) {
        const auto* const label = card.find<engine::Label>(name);
        EXPECT_NE(label, nullptr) << name;
        static const engine::Label kNone;
        return label ? *label : kNone;
    }
};

std::string ranksOf(int players, int correct, std::string_view first) {
    // `first` goes in as quoted text, not as a number. It is copied into a string first because %s
    // needs a closing null, which a string_view does not promise.
    return engine::format(R"({"mode_info":[{"mode":%d,"players":%d,"correct":%d,"first":"%s"}]})",
                          kBeginnerHall, players, correct, std::string(first).c_str());
}

TEST_F(HallCardsTest, EachCardShowsTheCrowdAndTheWorldBestThatItsRankDataAllow) {
    // Without rank data the player's best is the least that the world has done. With no best either, the
    // layout's figures stand, and so does its word that the hall is still to be played.
    struct Case {
        const char* what;
        eUI card;
        std::string ranks;
        float ownBest;
        // The base that getOnlineNumber swings around, not the number on the card.
        int crowd;
        std::string world;
        // Stays true for a replayed hall with a best, since that card fades the text by its
        // opacity and leaves it visible.
        bool waiting;
        bool own;
    };
    // The crowd is players plus correct if that is above zero: 40 + 2 gives 42, while 120 - 200
    // gives -80 and falls back to the 50'000 of an open hall, as 0 + 0 falls back to the 5'000 of
    // a locked one. The world's best is the larger of the ranks' and the player's own, so 5.1
    // against 6.25 shows 6.250.
    const Case cases[] = {
        {"open, no rank data", eUI::CardHallStart, kNoRanks, 0, 50'000, "0.000", true, false},
        {"open, no rank data but a best", eUI::CardHallStart, kNoRanks, 3.294f, 50'000, "3.294", false, true},
        {"open, a crowd below none", eUI::CardHallStart, ranksOf(120, -200, "5.100"), 6.25f, 50'000, "6.250",
         false, true},
        {"open, nobody has a best yet", eUI::CardHallStart, ranksOf(40, 2, "0"), 0, 42, "0.000", true, false},
        {"open, the world ahead", eUI::CardHallStart, ranksOf(40, 2, "8.5"), 3, 42, "8.500", false, true},
        {"locked, no crowd", eUI::CardHallLocked, ranksOf(0, 0, "7.5"), 0, 5'000, "7.500", false, false},
        {"locked, nobody has a best yet", eUI::CardHallLocked, ranksOf(10, 0, "0"), 0, 10, "0.000", false,
         false},
        {"replayed, no rank data", eUI::CardHallReplay, kNoRanks, 0, 30'000, "1.23456", true, false},
        {"replayed, no rank data but a best", eUI::CardHallReplay, kNoRanks, 4, 30'000, "4.000", true, true},
        {"replayed, the player ahead", eUI::CardHallReplay, ranksOf(5, 5, "3"), 4, 10, "4.000", true, true},
    };
    ASSERT_TRUE(startAtHome());
    CLevelRecord* const record = logic().GetLevelRecord(kBeginnerHall);
    ASSERT_NE(record, nullptr);
    const CHallInfo hall{.id = kBeginnerHall,
                         .state = HallState::Open,
                         .needLevel = 3,
                         .locked = false,
                         .hallNumber = HallNumber::Beginner};

    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Both figures are set before the card learns its hall, and every case gets a new card, so
        // nothing from the case before can pass for a result.
        plugin<CWorldRankPlugin>().setRankData(test.ranks);
        record->bestSpeed = test.ownBest;
        const auto card = UIManager::instance().createUI(test.card);
        ASSERT_NE(card, nullptr);
        // The replay card is handed the hall's id alone, the other two the whole CHallInfo.
        if (test.card == eUI::CardHallReplay) {
            card->Notify(kBeginnerHall);
        } else {
            card->Notify(hall);
        }

        // The number changes with the second, so it is worked out here from the present one, with
        // no frame run since Notify.
        EXPECT_EQ(labelOf(*card, "Text_num_player").text(),
                  std::to_string(HallCard::getOnlineNumber(test.crowd, GameClient::GetGameSecond())));
        EXPECT_EQ(labelOf(*card, "Text_num_world").text(), test.world);
        EXPECT_TRUE(labelOf(*card, "Text_num_world").visible());
        EXPECT_TRUE(labelOf(*card, "Text_world").visible());
        EXPECT_EQ(labelOf(*card, "Text_you_waiting").visibleInTree(), test.waiting);
        EXPECT_EQ(labelOf(*card, "Text_num_you").visibleInTree(), test.own);
        EXPECT_EQ(labelOf(*card, "Text_you_tile").visibleInTree(), test.own);
        if (test.own) {
            EXPECT_EQ(labelOf(*card, "Text_num_you").text(), engine::format("%.3f", test.ownBest));
        }
    }
}

TEST_F(HallCardsTest, TheCrowdSwingsAHundredthAroundItsBaseWithItsTopAtTheFiftyNinthSecond) {
    constexpr int kBase = 50'000;
    constexpr int kPeriod = 120;
    constexpr int kTop = 59;
    constexpr int kTopCrowd = 50'500;
    // A multiple of the period, so the seconds added to it are places within the period; 120 is
    // already the first second of the next.
    constexpr std::int64_t kPeriodStart = 1'749'643'200;
    static_assert(kPeriodStart % kPeriod == 0);
    // The swing is cut toward zero: at second 2 it is -493.8, which rounding would make -494.
    const std::pair<int, int> crowds[] = {
        {kTop, kTopCrowd}, {119, 49'500}, {120, 49'501}, {29, 50'000}, {2, 49'507}};
    for (const auto& [second, crowd] : crowds) {
        EXPECT_EQ(HallCard::getOnlineNumber(kBase, kPeriodStart + second), crowd) << second;
    }

    std::vector<int> period(kPeriod);
    for (int second = 0; second < kPeriod; ++second) {
        period[second] = HallCard::getOnlineNumber(kBase, kPeriodStart + second);
    }
    EXPECT_EQ(std::ranges::max_element(period) - period.begin(), kTop);
    // max_element answers with the first of equal values, so only the count shows that the top
    // lasts a single second.
    EXPECT_EQ(std::ranges::count(period, kTopCrowd), 1);
}

// The player's best is known with rank data and without.
TEST_F(HallCardsTest, AReplayedHallFadesItsWaitingTextOnceThePlayerHasABest) {
    ASSERT_TRUE(startAtHome());
    for (const std::string& ranks : {ranksOf(5, 5, "3"), std::string(kNoRanks)}) {
        SCOPED_TRACE(ranks);
        plugin<CWorldRankPlugin>().setRankData(ranks);
        requireRecord(kBeginnerHall).bestSpeed = 4;
        const auto card = UIManager::instance().createUI(eUI::CardHallReplay);
        ASSERT_NE(card, nullptr);
        card->Notify(kBeginnerHall);
        EXPECT_EQ(labelOf(*card, "Text_num_you").text(), "4.000");
        EXPECT_EQ(labelOf(*card, "Text_you_waiting").opacity(), 0);

        // The best is taken away without another Notify, so the open card has to notice it by
        // itself and bring the text back within the two seconds.
        requireRecord(kBeginnerHall).bestSpeed = 0;
        ASSERT_TRUE(seconds(2));
        EXPECT_EQ(labelOf(*card, "Text_you_waiting").opacity(), engine::kOpaque);
    }
}

TEST_F(HallCardsTest, ANewProfileShowsTheBeginnersWorldBestOfNothingBesideItsCaption) {
    ASSERT_TRUE(startAtHome() && tab(eUI::HallTab) && seconds(1));
    const auto shown = texts();
    const auto world = std::ranges::find(shown, "Text_num_world", &Text::name);
    ASSERT_NE(world, shown.end());
    EXPECT_EQ(world->text, "0.000");
    const auto caption = std::ranges::find(shown, "Text_world", &Text::name);
    ASSERT_NE(caption, shown.end());
    // Beside means that the two centres differ in height by no more than the height of the number.
    EXPECT_NEAR(caption->box.center().y, world->box.center().y, world->box.height);
}

TEST_F(HallCardsTest, TheReplayOfferOfTheCardOfChallengesToComeAnswersWithAMessageBox) {
    config().window = engine::kScreenSize;
    ASSERT_TRUE(startAtHome() && open(eUI::CardHallExpect));
    engine::Node* shown = find("Text_more_to_expect_hall");
    // The label is known by name but the card is not, so the search climbs from the label until a
    // parent has the card's type.
    while (shown != nullptr && dynamic_cast<ItemHallExpect*>(shown) == nullptr) {
        shown = shown->parent();
    }
    auto* const card = dynamic_cast<ItemHallExpect*>(shown);
    ASSERT_NE(card, nullptr);
    // The card's own layout has no replay offer, so the test lends it one.
    auto* const beats = card->add<engine::Label>();
    beats->setName("Text_beat_num");
    auto* const offer = card->add<engine::Button>();
    offer->setName("Button_start_replay");
    offer->setSize({240, 80});

    // Must follow the naming and adding of both nodes, as the texts checked next are expected from
    // this call.
    card->SearchName();
    EXPECT_EQ(beats->text(), " expected 100");
    ASSERT_NE(offer->title(), nullptr);
    EXPECT_EQ(offer->title()->text(), "expected!!");
    ASSERT_TRUE(press("Button_start_replay") && seconds(1));
    EXPECT_EQ(text("notice_title"), "ok");
    EXPECT_TRUE(shows(" expected"));
}

} // namespace
} // namespace melorune
