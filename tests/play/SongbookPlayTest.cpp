/*
 * Plays songs and halls tile by tile to show that a player can get through them: songs up to the
 * grade after three stars, both halls for 250 tiles, and a new player's first thirty minutes by
 * the engine's clock. The fixture brings a run to a wanted grade, ends it and picks the next song,
 * keeping its play counts for the length of one test.
 */
#include "battle/model/BattleField.h"
#include "core/CLogic.h"
#include "core/GameClient.h"
#include "data/levels/CLevelManager.h"
#include "data/player/CUserData.h"
#include "engine/io/Clock.h"
#include "services/plugins/CEnergyPlugin.h"
#include "services/plugins/CPluginManager.h"
#include "support/GameTest.h"

namespace melorune {
namespace {

constexpr int kTwoStars = 2;
constexpr int kThreeStars = 3;
constexpr int kFirstCrown = 4;
constexpr int kMostTilesToAGrade = 1000;

class SongbookPlayTest : public GameTest {
protected:
    SongbookPlayTest() { config().window.reset(); }

    // Steps one tile at a time, so that it stops on the tile that brings the grade. A run already
    // beyond the grade fails the last check, as does one still short after 1000 tiles. A fatal
    // failure leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void playToGrade(int grade) {
        for (int tile = 0; tile < kMostTilesToAGrade && state().grade < grade; ++tile) {
            ASSERT_TRUE(play(1));
        }
        ASSERT_EQ(state().grade, grade);
    }

    /// Slips, lingers over the result page and goes back to the song list.
    void endRun() {
        constexpr int kSecondsOnResult = 16;
        constexpr int kSecondsChoosing = 5;
        ASSERT_TRUE(wrong());
        for (int second = 0; second < kSecondsOnResult; ++second) {
            ASSERT_TRUE(seconds(1));
            // Looked at after each second, since either dialog may open during the wait; its
            // button is pressed only while it is open.
            ASSERT_TRUE(!isOpen(eUI::Relive) || press("Button_1"));
            ASSERT_TRUE(!isOpen(eUI::LevelUp) || press("Button_receive"));
        }
        logic().TouchHome(eUI::MusicTab);
        ASSERT_TRUE(seconds(kSecondsChoosing));
    }

    /// The free song that is open and has been played least.
    int chooseSong() {
        const int stars = CUserData::instance().GetTotalStar();
        for (const auto& [id, song] : CLevelManager::instance().GetLevels()) {
            const int earned = song.unlock.type == LockKind::Level ? state().level : stars;
            if (song.type == LevelType::Ordinary && song.unlock.value <= earned) {
                // Keeps the count of a song already listed; a newly opened one starts at 0 and so
                // goes to the front of the choice.
                m_plays.try_emplace(id);
            }
        }
        if (m_plays.empty()) {
            stopTest("no free song is open");
        }
        // Among equal counts the lowest id wins, as the map is ordered by id: with plays {1: 2, 2:
        // 1, 3: 1} song 2 is taken and rises to 2, so song 3 follows.
        auto& [id, plays] =
            *std::ranges::min_element(m_plays, {}, [](const auto& song) { return song.second; });
        ++plays;
        return id;
    }

    static int needed(int id) { return requireLevel(id).unlock.value; }

private:
    std::map<int, int> m_plays;
};

TEST_F(SongbookPlayTest, EverySongLeadsThroughItsBonusStageToTheFirstCrown) {
    ASSERT_TRUE(startAtHome());
    // A copy, since every restart builds the catalogue anew.
    const std::vector<int> ids = CLevelManager::instance().GetShowLevels();
    for (const int id : ids) {
        if (requireLevel(id).type == LevelType::Hall) {
            continue;
        }
        SCOPED_TRACE(id);
        plugin<CEnergyPlugin>().addEnergy(1);
        ASSERT_TRUE(level(id) && play(1));
        ASSERT_NO_FATAL_FAILURE(playToGrade(kThreeStars));
        ASSERT_TRUE(until([] { return BattleField::getInstance().inBonusStage(); }, "the bonus stage"));
        ASSERT_NO_FATAL_FAILURE(playToGrade(kFirstCrown));
        ASSERT_TRUE(startAtHome());
    }
}

TEST_F(SongbookPlayTest, BothHallsPlayRightThrough) {
    constexpr int kMoreThanOnePass = 250;
    for (const int id : {kBeginnerHallId, kSkilledHallId}) {
        ASSERT_TRUE(startAtHome() && hall(id) && play(kMoreThanOnePass)) << id;
    }
}

TEST_F(SongbookPlayTest, ANewPlayerIsNeverStuckInTheFirstHalfHour) {
    constexpr int kMostRunsToALevel = 5;
    ASSERT_TRUE(startAtHome());
    // Whole minutes, rounded down: 1799 seconds still count as 29, so the loop starts runs until
    // 1800 have passed.
    const auto minutes = [start = engine::clock::unixSeconds()] {
        return (engine::clock::unixSeconds() - start) / 60;
    };
    std::map<int, int> runsAtLevel;
    for (int run = 0; minutes() < 30; ++run) {
        SCOPED_TRACE(run);
        ASSERT_GT(state().lives, 0);
        // Counts the run about to begin, so a sixth at the same level fails, though the test plays
        // on.
        EXPECT_LE(++runsAtLevel[state().level], kMostRunsToALevel);
        ASSERT_TRUE(level(chooseSong()) && play(1));
        ASSERT_NO_FATAL_FAILURE(playToGrade(run % 2 == 0 ? kTwoStars : kThreeStars));
        ASSERT_NO_FATAL_FAILURE(endRun());
        EXPECT_TRUE(minutes() < 10 || state().level >= needed(kBeginnerHallId));
    }
    EXPECT_GE(state().gold, needed(kFirstGoldSongId) + needed(kFirstGoldSongId + 1));
}

} // namespace
} // namespace melorune
