/*
 * Checks the shipped songs and data tables against each other and against what the game expects of
 * them. The fixture registers the tables, and the tests then walk the levels from CLevelManager
 * and look up rows in CDataManager. The notation is checked in two ways: built into blocks, as
 * tiles to be tapped, and split into bars, as music whose two hands must agree.
 */
#include "data/CDataManager.h"
#include "data/levels/CLevelManager.h"
#include "engine/io/Files.h"
#include "engine/io/Text.h"
#include "sound/notation/KMusicBlockBuilder.h"
#include "support/EngineTest.h"

#include <set>

namespace melorune {
namespace {

using Section = CLevel::CLevelMusic::CMusicCell;

constexpr int kUnitsPerBeat = 32;
constexpr int kFewestTiles = 24;
constexpr int kTopPlayerLevel = 24;

class SongbookTest : public EngineTest {
protected:
    SongbookTest() {
        // The search path is set before the tables are registered, so that their files can be
        // found under it.
        engine::files().addSearchPath("res");
        data().registerTables();
    }

    static CDataManager& data() { return CDataManager::instance(); }
    static const std::map<int, CLevel>& levels() { return CLevelManager::instance().GetLevels(); }

    // Gives the length of each bar in a voice, with bars parted by semicolons. A bar that cannot
    // be read fails the test but still adds a 0, so the later bars keep their positions.
    static std::vector<int> barLengths(std::string_view voice) {
        std::vector<int> lengths;
        for (const std::string& bar : engine::split(voice, ';')) {
            const std::optional<NoteString> notes = NoteString::parse(bar);
            EXPECT_TRUE(notes) << bar;
            lengths.push_back(notes ? notes->length() : 0);
        }
        return lengths;
    }

    // Returns nothing because the ASSERT macros need a void function. A failed one leaves this
    // section only, and the caller goes on to the next.
    static void expectPlayable(const Section& section, LevelType type) {
        SCOPED_TRACE(section.musicId);
        // The height of one row in note units: half a beat gives 0.5 * 32 = 16.
        const int row = static_cast<int>(section.baseBeats * kUnitsPerBeat);
        const auto builder = KMusicBlockBuilder::create(section.touch, section.accompaniments);
        ASSERT_TRUE(builder);
        builder->BuildBlockList(row);
        const std::vector<KMusicBlock>& blocks = builder->GetBlocks();
        // Counts the blocks that are not stops. It also guarantees that the list is not empty
        // before front() is used below.
        ASSERT_GE(std::ranges::count(blocks, false, &KMusicBlock::CheckStopMark), kFewestTiles);
        EXPECT_FALSE(blocks.front().CheckStopMark()) << "only a tap begins a section";
        for (const KMusicBlock& block : blocks) {
            EXPECT_EQ(block.GetBlockTime() % row, 0);
            if (block.mark() == MarkKind::Big) {
                EXPECT_NE(type, LevelType::Hall) << "a big tile would reset the speed";
            } else if (block.mark() && block.mark() != MarkKind::Accompanied) {
                EXPECT_EQ(block.GetBlockTime(), row) << "such a tile is one row high, whatever it holds";
            }
        }
    }
};

TEST_F(SongbookTest, EverySectionMakesTilesThatFollowItsRhythm) {
    for (const auto& [id, level] : levels()) {
        EXPECT_EQ(level.music.sections.size(), 3u) << id;
        for (const auto& [sectionId, section] : level.music.sections) {
            expectPlayable(section, level.type);
        }
    }
    EXPECT_THAT(logs().badContent(), ::testing::IsEmpty());
}

TEST_F(SongbookTest, BothHandsPlayTheSameWholeBars) {
    for (const auto& [id, level] : levels()) {
        const auto& sections = level.music.sections;
        ASSERT_FALSE(sections.empty()) << id;
        // The first bar may be a short upbeat, so the second is taken as the measure of a whole
        // one.
        const int wholeBar = barLengths(sections.begin()->second.touch).at(1);
        // A short last bar is completed by the upbeat of the next section, or of the next pass.
        const std::vector<int> lastBars = barLengths(sections.rbegin()->second.touch);
        ASSERT_FALSE(lastBars.empty()) << id;
        // The song starts over after its last section, so the first section's upbeat is checked
        // against the song's last bar.
        int previousLast = lastBars.back();
        for (const auto& [sectionId, section] : sections) {
            SCOPED_TRACE(sectionId);
            const std::vector<int> bars = barLengths(section.touch);
            // At least three bars are needed for one to remain between the first and the last.
            ASSERT_GT(bars.size(), 2u);
            EXPECT_EQ(barLengths(section.accompany), bars);
            // With whole bars of 128, a last bar of 96 and an upbeat of 32 add up to 128. Two full
            // bars also leave no remainder.
            EXPECT_EQ((previousLast + bars.front()) % wholeBar, 0);
            EXPECT_THAT(std::vector(bars.begin() + 1, bars.end() - 1), ::testing::Each(wholeBar));
            previousLast = bars.back();
        }
    }
}

TEST_F(SongbookTest, LevelIdsFollowTheirLocksAndTheHallsComeLast) {
    // Each kind of level has its own counter. An id must equal the counter of its kind, which then
    // moves on, so a gap, a repeat or a wrong order fails.
    int nextOrdinary = 1;
    int nextForDiamonds = kFirstDiamondSongId;
    int nextForGold = kFirstGoldSongId;
    int nextHall = kBeginnerHallId;
    for (const int id : CLevelManager::instance().GetShowLevels()) {
        const CLevel& level = levels().at(id);
        const LockKind lock = level.unlock.type;
        EXPECT_GT(level.unlock.value, 0) << id;
        if (level.type == LevelType::Hall) {
            EXPECT_EQ(id, nextHall++);
            continue;
        }
        const bool paid = lock == LockKind::Gold || lock == LockKind::Diamonds;
        // The hall counter still at its start means that no hall has come yet, so an ordinary or
        // paid level after a hall fails.
        EXPECT_EQ(nextHall, kBeginnerHallId) << id;
        EXPECT_EQ(level.type, paid ? LevelType::Paid : LevelType::Ordinary) << id;
        // The conditional moves just the one counter that belongs to this lock.
        EXPECT_EQ(id, !paid ? nextOrdinary++ : lock == LockKind::Gold ? nextForGold++ : nextForDiamonds++);
    }
    EXPECT_EQ(levels().at(1).unlock.type, LockKind::Level);
    EXPECT_EQ(levels().at(1).unlock.value, 1);
    EXPECT_EQ(levels().at(kBeginnerHallId).music.musicName, "Beginner Challenge");
    EXPECT_EQ(levels().at(kSkilledHallId).music.musicName, "Skilled Challenge");
}

TEST_F(SongbookTest, EveryLevelFindsWhatItNeedsInTheOtherTables) {
    std::set<int> songIds;
    for (const auto& [id, level] : levels()) {
        SCOPED_TRACE(id);
        // The insertion reports false for a song id that is already in the set, so two levels
        // cannot share one.
        EXPECT_TRUE(songIds.insert(level.music.mid).second);
        EXPECT_EQ(CLevelManager::instance().GetLevelInfo(id).bgm, id);
        int previous = 0;
        for (const auto& [grade, threshold] : level.gradeThresholds) {
            // The exchange hands back the old threshold and stores the new one, so each grade must
            // ask for more than the one before and the first for more than 0.
            EXPECT_GT(threshold, std::exchange(previous, threshold));
        }
        EXPECT_TRUE(data().GetDBRow<CExp_Row>(level.music.musicLevel));
        EXPECT_TRUE(data().GetDBRow<CGold_Row>(level.music.musicLevel));
        for (const auto& [sectionId, section] : level.music.sections) {
            const auto* const ground = data().GetDBRow<CAnimation_Row>(section.aniId);
            EXPECT_TRUE(ground && ground->getLevel() >= 2) << sectionId;
        }
        for (const std::string& key : {level.music.musicName, level.music.musician}) {
            // Names and musicians serve as keys into the text table, and the English text must be
            // the key itself.
            const auto* const text = data().GetDBRow<CLanguage_Row>(key);
            EXPECT_EQ(text ? text->getEN() : "", key);
        }
    }
}

TEST_F(SongbookTest, EveryPlayerLevelAndSignInDayHasItsRow) {
    for (int level = 1; level <= kTopPlayerLevel; ++level) {
        const auto* const step = data().GetDBRow<CLv_Row>(level);
        const auto* const lives = data().GetDBRow<CLife_Row>(level);
        EXPECT_TRUE(step && step->getexp() > 0) << level;
        EXPECT_TRUE(lives && lives->getLife() > 0 && lives->getLifeRecovery() > 0) << level;
    }
    for (int day = 1; day <= 7; ++day) {
        const auto* const task = data().GetDBRow<CTask_Row>(day);
        ASSERT_TRUE(task) << day;
        // The award's number picks the amount to check: 1 for lives, 2 for gold, 3 for experience.
        // Slot 0 holds 0, so an award of that number fails, and at() throws on a number past the
        // end.
        const std::array amounts{0, task->getlife(), task->getgold(), task->getexp()};
        EXPECT_GT(amounts.at(static_cast<int>(task->getaward())), 0) << day;
    }
}

TEST_F(SongbookTest, TheTextTableHasTheShapeThatItsReaderExpects) {
    const CSVFile::Cells& header = data().GetData(eDataBase::Language)->CSVGetRow(0);
    // A UTF-8 byte order mark would become part of the first header cell and spoil its name.
    EXPECT_FALSE(header.at(0).starts_with("\xEF\xBB\xBF"));
    EXPECT_EQ(header.at(4), "TID");
    const auto* const scale = data().GetDBRow<CLanguage_Row>("font_size");
    ASSERT_TRUE(scale);
    EXPECT_NE(engine::toFloat(scale->getDE()), 1);
}

} // namespace
} // namespace melorune
