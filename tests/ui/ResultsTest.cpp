/*
 * Plays whole runs in a started game and checks the result pages, mostly the Success page, along
 * with the dialogs around them and what is saved. Tests begin from `PlayerTest` helpers that
 * return bool; chained with `&&`, they stop at the first step that fails, and `ASSERT_TRUE` then
 * ends the test. Settings, config and assets are put in place before the start that is to use
 * them. Where a test runs several cases or restarts, a fresh profile folder keeps one case's
 * progress out of the next, while starting again on the same folder shows what was saved.
 */
#include "core/CLogic.h"
#include "core/GameEngine.h"
#include "data/player/CLevelRecord.h"
#include "driver/FixtureSong.h"
#include "engine/io/Files.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "rig/Sandbox.h"
#include "services/plugins/CEnergyPlugin.h"
#include "support/PlayerTest.h"
#include "ui/UIBase.h"
#include "ui/screens/play/ResultTopBar.h"

namespace melorune {
namespace {

class ResultsTest : public PlayerTest {
protected:
    /// Plays the only song of the songbook, which is therefore the last, to that grade, and ends the run.
    /// No hall is recommended in a dialog over the page.
    bool playTheOnlySong(int grade) {
        // Indexed by grade, the table gives how many times the two-tile section is played. Grade 4
        // needs 6 sections, so 6 * 2 = 12 tiles are played. `at` throws for a grade above 6.
        constexpr std::array kSectionsByGrade{0, 1, 2, 3, 6, 9, 12};
        constexpr int kTilesASection = 2;
        FixtureSong{.sections = {{FixtureSong::plainTiles(kTilesASection)}}}.install(*this);
        settings().remote["challenge_key"] = 0.0;
        return begin() && playToResult(FixtureSong::kLevel, kSectionsByGrade.at(grade) * kTilesASection);
    }

    static std::vector<std::string> shownButtonGroups() {
        std::vector<std::string> shown;
        // Names come in child order, which the callers' `ElementsAre` relies on. A visible child
        // without a name would add an empty string.
        for (const auto& group : require(eUI::Success, "buttonGroups").children()) {
            if (group->visible()) {
                shown.push_back(group->name());
            }
        }
        return shown;
    }
};

TEST_F(ResultsTest, AContinueIsPaidOnceAndTheBackKeyThenPauses) {
    ASSERT_TRUE(begin({.diamonds = 10}) && level(1) && play(60) && wrong() && until(eUI::Relive));
    ASSERT_TRUE(seconds(1) && click("Button_2") && play(5));
    // Continuing costs 2 of the 10 diamonds, and the score goes on from 60 rather than from zero:
    // 60 + 5 = 65.
    EXPECT_EQ(state().diamonds, 8);
    EXPECT_EQ(state().score, 65);
    ASSERT_TRUE(back());
    EXPECT_EQ(front(), eUI::Pause);
}

TEST_F(ResultsTest, NextStartsTheFollowingSongButNeverALockedOne) {
    ASSERT_TRUE(begin() && playToResult(2, 5) && seconds(3) && press("next_again") && seconds(2));
    EXPECT_TRUE(shows("Ode to Joy"));
    // Nothing answers the Relive dialog here, so the wait asks for both conditions: Relive gone
    // and the result page open.
    ASSERT_TRUE(play(5) && wrong() &&
                until([this] { return !isOpen(eUI::Relive) && isOpen(eUI::Success); }) && seconds(3));
    EXPECT_FALSE(shows("Next song"));
    // Explains the missing caption: song 4 is still locked, so the page has nothing to lead on to.
    EXPECT_TRUE(isLocked(requireRecord(4).unlockState));
}

TEST_F(ResultsTest, ARunPaysTheSameWheneverTheGameIsClosed) {
    // Hides the fixture's own `click` within this test; it lets a second pass before it presses.
    const auto click = [this](const char* name) { return seconds(1) && press(name); };
    // Each entry leads from the mistake to the moment at which the game is started anew. They go
    // from the latest, after the reward is received and the unlocked song shown, back to five
    // frames after the back key. The first outcome is the yardstick for the others.
    const std::function<bool()> moments[] = {
        [&] { return until(eUI::LevelUp) && click("Button_receive") && until(eUI::MusicUnlock); },
        [&] { return until(eUI::LevelUp) && back() && seconds(3); },
        [&] { return until(eUI::LevelUp); },
        [&] { return until(eUI::Success); },
        [&] { return until(eUI::Relive); },
        [&] { return back() && frames(5); },
    };
    std::vector<std::tuple<int, int, int>> outcomes;
    for (const auto& untilMoment : moments) {
        // A new profile for each moment; otherwise the gold and best score of earlier rounds would
        // add to this one's outcome.
        const TempFolder fresh;
        config().profile = fresh.path();
        ASSERT_TRUE(startAtHome([] { CUserData::instance().setCurrentEx(45); }));
        ASSERT_TRUE(level(1) && play(60) && wrong() && untilMoment()) << outcomes.size();
        // Starts again on the same profile, so the level, gold and best score read below have to
        // come from what the closed game kept.
        ASSERT_TRUE(startAtHome());
        outcomes.emplace_back(state().level, state().gold, requireRecord(1).bestScore);
        stop();
    }
    // Pins that the run did raise the level. Without this, six equal outcomes in which nothing was
    // paid would pass as well.
    EXPECT_EQ(std::get<0>(outcomes.front()), 2);
    EXPECT_THAT(outcomes, ::testing::Each(outcomes.front()));
}

TEST_F(ResultsTest, TheDaysLastVideoPaysAndGivesWayToTheFirstPurchaseGift) {
    ASSERT_TRUE(startAtHome([] { CUserData::instance().SetVideoAdCount("4;0"); }));
    // Both captions are checked beforehand as well, so that the later pair shows a real exchange:
    // "Free" goes and "Gift" comes.
    ASSERT_TRUE(playToResult(1, 3) && seconds(3) && shows("Free") && !shows("Gift"));
    ASSERT_TRUE(press("Button_ad") && seconds(10));
    EXPECT_GT(state().diamonds, 0);
    EXPECT_FALSE(isOpen(eUI::MoreDiamond));
    EXPECT_FALSE(shows("Free"));
    EXPECT_TRUE(shows("Gift"));
}

TEST_F(ResultsTest, EachRunSharesItsOwnPictureAndThePageComesBack) {
    config().window = engine::kScreenSize;
    ASSERT_TRUE(begin());
    // Different tile counts give the two runs different scores, so a picture left over from the
    // first run could not pass for the second's.
    for (const int tiles : {3, 6}) {
        ASSERT_TRUE(playToResult(1, tiles) && seconds(3) && press("share_again") && seconds(6));
        EXPECT_EQ(front(), eUI::Success);
    }
    // Holds the contents of the files, not their names: the same picture saved twice counts once
    // and leaves the size at 1.
    std::set<std::optional<std::string>> pictures;
    for (const auto& file : std::filesystem::directory_iterator(profile() / "shares")) {
        pictures.insert(engine::readFile(file));
    }
    EXPECT_EQ(pictures.size(), 2U);
}

TEST_F(ResultsTest, AHallIsRecommendedUntilItsDialogHasBeenSeen) {
    constexpr int kHallOfLevelThree = 901;
    // The first round closes the game without waiting for the dialog, and the recommendation must
    // still be pending after the restart. The second waits until the dialog opens, and it must be
    // gone.
    for (const bool waitForTheDialog : {false, true}) {
        const TempFolder fresh;
        config().profile = fresh.path();
        ASSERT_TRUE(startAtHome([] { CUserData::instance().setUserLevel(3); }));
        ASSERT_TRUE(playToResult(1, 3));
        // The wait is skipped in the first round, as `!waitForTheDialog` is already true there.
        ASSERT_TRUE(!waitForTheDialog || until(eUI::Recommend));
        stop();
        ASSERT_TRUE(startAtHome());
        EXPECT_EQ(CUserData::instance().getHallRecomend(kHallOfLevelThree), !waitForTheDialog);
        stop();
    }
}

TEST_F(ResultsTest, TheLastSongPassedWithAShareLeadsOnAndSaysThatNoneFollows) {
    // The second run needs a life of those that the first leaves.
    for (const int lives : {3, 0}) {
        ASSERT_TRUE(playTheOnlySong(kStarGrades) && seconds(2));
        auto& energy = plugin<CEnergyPlugin>();
        // Takes away the surplus so that exactly `lives` remain: with 5 in hand and 3 wanted, it
        // takes 2.
        energy.decreaseEnergy(energy.lives() - lives);
        EXPECT_THAT(shownButtonGroups(), ::testing::ElementsAre("buttongroup_next", "buttongroup_share_back"))
            << lives;
        // Two frames are enough for the particles but too few for the notice, which must be absent
        // now and present a second later.
        ASSERT_TRUE(press("next") && frames(2)) << lives;
        EXPECT_TRUE(require<engine::Particles>(eUI::Success, "partical_life").particleCount() > 0) << lives;
        EXPECT_FALSE(shows("The Last")) << lives;
        ASSERT_TRUE(seconds(1));
        const auto box = texts();
        EXPECT_TRUE(std::ranges::any_of(box, [](const Text& text) {
            return text.name == "notice_title" && text.text == "OK";
        })) << lives;
        EXPECT_TRUE(shows("The Last")) << lives;
        EXPECT_EQ(front(), eUI::Success);
        EXPECT_EQ(GameEngine::instance().GetCurScene(), nullptr) << "the board has been left";
        // With no song to start, pressing next costs no life: 3 stay 3, and 0 do not keep the
        // notice from showing.
        EXPECT_EQ(state().lives, lives);
        stop();
    }
}

TEST_F(ResultsTest, NextNeverPlaysASongStillForSaleButOpensTheMusicTab) {
    constexpr int kLastFreeSong = 19;
    ASSERT_TRUE(begin());
    // The page is opened from a record filled in by hand, so song 19 need not be unlocked and
    // played first.
    CLevelRecord run;
    run.levelId = kLastFreeSong;
    run.songName = "Turkish March";
    run.runScore = 40;
    run.runGrade = kStarGrades;
    UIManager::instance().open(eUI::Success, run);
    ASSERT_TRUE(seconds(3) && press("next") && seconds(2));
    EXPECT_TRUE(isOpen(eUI::MusicTab));
    EXPECT_FALSE(isOpen(eUI::BattleHud));
}

TEST_F(ResultsTest, TheThirdCrownBringsTheNextButtonToTheLastSong) {
    struct Case {
        int grade;
        bool sharing;
        std::vector<std::string> groups;
    };
    // Without sharing, the highest grade brings the next group, and one grade less leaves only the
    // way back. With sharing, a grade just below `kStarGrades` is not enough either.
    for (const auto& [grade, sharing, groups] : {Case{kHighestGrade, false, {"buttongroup_next"}},
                                                 Case{kHighestGrade - 1, false, {"buttongroup_back"}},
                                                 Case{kStarGrades - 1, true, {"buttongroup_back"}}}) {
        // Set before `playTheOnlySong`, which starts the game for this case.
        settings().remote["share_count"] = sharing ? 1.0 : 0.0;
        ASSERT_TRUE(playTheOnlySong(grade) && seconds(2)) << grade;
        EXPECT_EQ(shownButtonGroups(), groups) << grade;
        stop();
    }
}

TEST_F(ResultsTest, TheThirdCrownNeitherDoublesNorHidesAButton) {
    // The first song's page leads on to the second; the last song's, with a share, to the word that none
    // follows, and without one only by the third crown's next group. Share pressed just before that crown
    // hides the page while the picture is taken, which must not look to the crown like a page without a next
    // button. A player at level 30 gains no level from the run, whose dialog would keep the buttons off until
    // it opened.
    struct Case {
        const char* page;
        int levelId;
        bool sharing;
        int playerLevel;
        // The frame at which Share is pressed; empty where it is not pressed at all.
        std::optional<int> shareAt;
    };
    constexpr int kLastSong = 803;
    constexpr int kTilesToTheThirdCrown = 1260;
    constexpr int kFramesJustBeforeTheThirdCrown = 58;
    constexpr int kFramesWatched = 160;
    // Frames 0 to 160 sampled at every fourth give 41 samples while the page stays visible. The
    // press at 58 falls between the samples at 56 and 60.
    constexpr int kFramesASample = 4;
    const std::array<std::string, 4> captions{"Next song", "Back", "Play again", "Share"};
    for (const auto& [page, levelId, sharing, playerLevel, shareAt] :
         {Case{"first", 1, true, 1, {}}, Case{"last, shared", kLastSong, true, 1, {}},
          Case{"last, unshared", kLastSong, false, 1, {}},
          Case{"first, share pressed", 1, true, 30, kFramesJustBeforeTheThirdCrown}}) {
        const TempFolder fresh;
        config().profile = fresh.path();
        settings().remote["share_count"] = sharing ? 1.0 : 0.0;
        // The init-capture copies the structured binding under the name `level`, which hides the
        // fixture's `level()` inside the lambda only; the call further on in the chain is still
        // the method.
        ASSERT_TRUE(startAtHome([level = playerLevel] { CUserData::instance().setUserLevel(level); }) &&
                    seconds(1) && level(levelId) && play(kTilesToTheThirdCrown) && wrong() && back() &&
                    until(eUI::Success))
            << page;
        // Makes sure the tiles played did reach the third crown; below that grade the rest of the
        // case would watch the wrong page.
        ASSERT_EQ(state().grade, kHighestGrade) << page;
        // Once a caption has shown, every sample taken while the page shows holds it exactly once.
        const auto pageShows = [] {
            const UIBase* const open = UIManager::instance().GetUI(eUI::Success);
            return open != nullptr && open->visible();
        };
        std::set<std::string> shown;
        // An entry comes into being only when a caption is miscounted, so an empty map means that
        // no sample was wrong.
        std::map<std::string, std::vector<int>> miscounted;
        bool hidden = false;
        for (int frame = 0; frame <= kFramesWatched; ++frame) {
            // Looked at on every frame, not just on samples, and kept once true, so that a page
            // hidden for a frame or two is still noticed.
            hidden = hidden || !pageShows();
            if (frame % kFramesASample == 0 && pageShows()) {
                const auto box = texts();
                for (const std::string& caption : captions) {
                    const auto count = std::ranges::count(box, caption, &Text::text);
                    if (count > 0) {
                        shown.insert(caption);
                    }
                    // A caption may be missing until it first shows. Counts of 0, 1, 1, 2 at
                    // frames 0, 4, 8, 12 record only frame 12; a later 0 would be recorded too.
                    if (shown.contains(caption) && count != 1) {
                        miscounted[caption].push_back(frame);
                    }
                }
            }
            // An empty `shareAt` equals no frame, so those cases just advance. At frame 58 of the
            // sharing case the press takes the place of the single frame.
            ASSERT_TRUE(frame == shareAt ? press("share_share_normal") : frames(1)) << page;
        }
        // Works both ways: the page must hide when Share was pressed and must not hide otherwise.
        EXPECT_EQ(hidden, shareAt.has_value()) << "hidden for the picture, " << page;
        EXPECT_TRUE(pageShows()) << page;
        EXPECT_THAT(shown, ::testing::UnorderedElementsAreArray(captions)) << page;
        EXPECT_THAT(miscounted, ::testing::IsEmpty()) << "frames by caption, " << page;
        stop();
    }
}

TEST_F(ResultsTest, AGroupShownAloneLeavesANamelessNodeBesideTheGroupsHidden) {
    // The page's own layout, with a hidden node of no name, such as a divider, among its button groups.
    const std::string page = engine::readFile(builtAssets() / "res/UI/nomal_pass.csb").value_or("");
    constexpr std::string_view kGroups = R"("name": "buttonGroups", "at": ["50%", 0], "children": [)";
    const auto groups = page.find(kGroups);
    ASSERT_NE(groups, std::string::npos);
    // Goes in right behind the opening bracket, so the nameless node becomes the first child. Its
    // trailing comma needs the list to have had an entry already. Written before `begin()`, so
    // that the game loads the changed layout.
    writeAsset("res/UI/nomal_pass.csb",
               std::string(page).insert(groups + kGroups.size(), R"({"visible": false},)"));
    ASSERT_TRUE(begin());
    CLevelRecord run;
    run.levelId = 1;
    run.songName = "Twinkle, Twinkle, Little Star";
    UIManager::instance().open(eUI::Success, run);
    ASSERT_TRUE(frames(1));
    // If showing one group alone also turned the nameless node visible, the list would start with
    // an empty string.
    EXPECT_THAT(shownButtonGroups(), ::testing::ElementsAre("buttongroup_again"));
}

TEST_F(ResultsTest, TheResultPagesShowTheBalanceWithTheGoldOfTheRunAtOnce) {
    const std::pair<eUI, std::function<bool()>> runs[] = {
        {eUI::Success, [this] { return playToResult(1, 10); }},
        {eUI::HallPass,
         [this] { return hall(kBeginnerHallId) && play(20) && wrong() && until(eUI::HallPass); }},
    };
    ASSERT_TRUE(begin());
    for (const auto& [page, run] : runs) {
        // Just one frame passes after the page opens, so a balance that only counted up to its
        // value over time would fail.
        ASSERT_TRUE(run() && frames(1));
        // A run without a reward would make the balance check pass even if the run's gold were
        // left out.
        EXPECT_NE(require<engine::Label>(page, "reward_num").text(), "0");
        EXPECT_EQ(require<engine::Label>(page, "text_coin").text(), std::to_string(state().gold));
    }
}

TEST_F(ResultsTest, AFlightOfCoinsCountsOneOnItsFirstArrivalAndEndsOnTheBalance) {
    constexpr int kCoins = 3;
    constexpr engine::Vec2 kFrom{320, 600};
    constexpr int kFramesOfTheFlight = 180;
    ASSERT_TRUE(begin({.gold = 40}) && playToResult(1, 10) && seconds(3));
    engine::Node* bar = &require(eUI::Success, "text_coin");
    // Climbs from the label to the bar that holds it. The loop ends on a `ResultTopBar` or on
    // null, which is why the `static_cast` below comes after the null check.
    while (bar != nullptr && dynamic_cast<ResultTopBar*>(bar) == nullptr) {
        bar = bar->parent();
    }
    ASSERT_NE(bar, nullptr);
    const std::string balance = std::to_string(state().gold);
    const std::string oneMore = std::to_string(state().gold + 1);
    static_cast<ResultTopBar*>(bar)->runCoinAnimate(kCoins, kFrom);
    // Keeps a text only when it differs from the one before: 50, 50, 51, 51, 50 becomes 50, 51,
    // 50.
    std::vector<std::string> shown;
    for (int frame = 0; frame < kFramesOfTheFlight; ++frame) {
        ASSERT_TRUE(frames(1));
        const std::string text = require<engine::Label>(eUI::Success, "text_coin").text();
        if (shown.empty() || shown.back() != text) {
            shown.push_back(text);
        }
    }
    // Three coins fly, yet the label rises by one only, and goes back to the balance at the end,
    // as the flight adds no gold.
    EXPECT_THAT(shown, ::testing::ElementsAre(balance, oneMore, balance));
}

TEST_F(ResultsTest, TheExperienceBarClimbsWithoutSparks) {
    ASSERT_TRUE(startAtHome([] { CUserData::instance().setCurrentEx(45); }));
    ASSERT_TRUE(playToResult(1, 60));
    const auto shownLevel = [] { return require<engine::Label>(eUI::Success, "textlevel_8").text(); };
    bool sparkled = false;
    // The limit of 120 frames ends the loop if the level never changes; the check after it tells
    // the two endings apart.
    for (int frame = 0; frame < 120 && shownLevel() != "2"; ++frame) {
        ASSERT_TRUE(frames(1));
        // Stays true once particles were seen on any frame, even if they are gone by the end.
        sparkled =
            sparkled || require<engine::Particles>(eUI::Success, "parical_levelup").particleCount() > 0;
    }
    EXPECT_EQ(shownLevel(), "2");
    EXPECT_FALSE(sparkled);
}

TEST_F(ResultsTest, SharingShowsItsGiftOnlyWhereAShareWithFriendsCanEarnIt) {
    struct Case {
        Outcome shares;
        bool hasWeChat;
        bool gift;
    };
    // The gift needs both: shares that are granted and no `hasWeChat`. The second and third cases
    // each take away one of the two.
    for (const auto& [shares, hasWeChat, gift] :
         {Case{Outcome::Granted, false, true}, Case{Outcome::Absent, false, false},
          Case{Outcome::Granted, true, false}}) {
        settings().shares = shares;
        settings().hasWeChat = hasWeChat;
        ASSERT_TRUE(start() && open(eUI::Success));
        for (const char* mark : {"node_share_icon_gift_again", "node_share_icon_gift_back",
                                 "node_share_icon_gift_next", "share_icon_gift"}) {
            EXPECT_EQ(require(eUI::Success, mark).visible(), gift) << mark << hasWeChat;
        }
        const char* const plain = "result_icon_large_share.png";
        // Both sides are booleans: with a gift the picture must differ from the plain one, and
        // without a gift it must be the plain one.
        EXPECT_EQ(require<engine::Sprite>(eUI::Success, "result_icon_large_share_hall").picture() == plain,
                  !gift);
        ASSERT_TRUE(open(eUI::HallPass));
        EXPECT_EQ(require(eUI::HallPass, "share_icon_gift").visible(), gift) << hasWeChat;
        EXPECT_EQ(require<engine::Sprite>(eUI::HallPass, "result_icon_large_share").picture() == plain,
                  !gift);
        stop();
    }
}

TEST_F(ResultsTest, TheOlderSongPagePraisesOnlyANewStarAndTheHighestOne) {
    struct Case {
        int grade;
        std::vector<int> newGrades;
        const char* praise;
    };
    ASSERT_TRUE(startAtHome());
    // Praise depends on whether the run's own grade is new, so grade 3 reads the same with {1, 2,
    // 3} as with {3}. Grade 2 reached before gets none, nor does grade 6 even when new, while
    // grade 0 has a text of its own.
    for (const auto& [grade, newGrades, praise] :
         {Case{2, {}, ""}, Case{3, {1, 2, 3}, "Amazing!"}, Case{3, {3}, "Amazing!"},
          Case{2, {1, 2}, "Better than Better!"}, Case{1, {1}, "Not bad"}, Case{6, {4, 5, 6}, ""},
          Case{0, {}, "Unfinished Melody"}}) {
        CLevelRecord run;
        run.levelId = 1;
        run.songName = "Twinkle, Twinkle, Little Star";
        run.runGrade = grade;
        for (const int reached : newGrades) {
            // Indexed by the grade itself, so {1, 2} sets entries 1 and 2 and leaves entry 0
            // alone.
            run.newlyReached.at(reached) = true;
        }
        UIManager::instance().open(eUI::ResultLevelUp, run);
        ASSERT_TRUE(frames(1));
        EXPECT_EQ(require<engine::Label>(eUI::ResultLevelUp, "Text_good").text(), praise) << grade;
        // The page is taken away and a frame passes, so the next case reads the label of a newly
        // opened page.
        UIManager::instance().Pop(eUI::ResultLevelUp, false);
        ASSERT_TRUE(frames(1));
    }
}

} // namespace
} // namespace melorune
