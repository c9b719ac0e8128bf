/*
 * Plays songs that a fixture installs and checks the notes, score, board and records that come of
 * it. BattleTest brings a run past its start tile and supplies the waits and taps; most tests go
 * on with touches, while some reach into the field and the command queue for moments that whole
 * frames cannot hit. The rows they work with are references into the live table, so they are
 * fetched after begin. Times and distances are tied by the fixture's usual 3 rows a second at 60
 * frames, which is 0.05 rows a frame.
 */
#include "battle/CBattleSettlement.h"
#include "battle/commands/ScrollCmds.h"
#include "battle/commands/SpeedCmds.h"
#include "battle/commands/TouchCmds.h"
#include "battle/model/BattleField.h"
#include "battle/views/BattleLayer.h"
#include "battle/views/BattleMainLayer.h"
#include "core/CLogic.h"
#include "core/GameEngine.h"
#include "core/Notifications.h"
#include "driver/FixtureSong.h"
#include "driver/PerfectPlayer.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/io/Text.h"
#include "engine/scene/Director.h"
#include "engine/scene/NotificationCenter.h"
#include "sound/CMusicTrackArchive.h"
#include "sound/PlayerThread.h"
#include "support/GameTest.h"
#include "ui/UIManager.h"

#include <rapidjson/document.h>

namespace melorune {
namespace {

using ::testing::ElementsAre;
using Notes = std::vector<std::string>;

class BattleTest : public GameTest {
protected:
    // Set in the constructor, so that it already holds when begin or a test starts the game.
    BattleTest() { config().window.reset(); }

    /// Leaves the run just after the tap on its start tile.
    bool begin(const FixtureSong& song) {
        // The song has to be installed before the start. The chain below stops at the first step
        // that fails, so nothing is tapped on a page that was never reached.
        song.install(*this);
        return start() && level(FixtureSong::kLevel) && play(0);
    }
    bool begin(std::string melody) { return begin(FixtureSong{.sections = {{std::move(melody)}}}); }

    bool untilDead() {
        return until([] { return field().isDead(); }, "a death");
    }

    /// The lowest row that is not yet touched; the test fails when every row is.
    static RowNode& untouched() { return required(field().table().firstUntouched(), "untouched row"); }

    /// Waits until the next tile stands in the second row.
    RowNode& nextTile() {
        // Picked before the wait, so the caller gets this row even if the lowest untouched one
        // changes meanwhile.
        RowNode& row = untouched();
        // The second row spans 1 to 2 cell heights from the bottom, and 1.4 lies well inside it.
        until([&row] { return PerfectPlayer::pointOn(row, 1).y < 1.4f * cellSize().height; });
        return row;
    }

    // The column is a bit of the row's lattice, not an index: the third column is columnBit(2).
    bool tapOn(const RowNode& row, int column) { return tap(PerfectPlayer::pointOn(row, column)); }

    // Lists the notes in the order in which the archive took them. The tap on the start tile adds
    // none, so the first entry belongs to the song.
    static Notes notesHeard() {
        Notes notes;
        for (const auto& entry : CMusicTrackArchive::instance().entries()) {
            notes.push_back(entry.note);
        }
        return notes;
    }
};

class PerfectRunTest : public BattleTest, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(PerfectRunTest, TakesEveryKindOfTileToThreeCrownsWithTheNotesInOrder) {
    config().seed = GetParam();
    // A short first section, one that opens with a rest, and one that ends in rests.
    ASSERT_TRUE(
        begin(FixtureSong{.sections = {{"f2[J],2<g2[L],a2[L]>,b2[K]", "c[K],e[K]", 120},
                                       {"T,5<c3[L],d3[L]>,3<c1[L],d1[L],e1[L],f1[L]>,g1[K]"},
                                       {"c2[K],d2[K],e2[K],f2[K],g2[K],a2[K],b2[K],a2[K],g2[K],f2[K],T,T"}},
                          .bonusRows = 6,
                          .bonusCoins = 12,
                          .chests = 2}));
    // Within the first section the second track's c and e sound while the long f2 is held, so they
    // come between f2 and g2. Rests leave no entry.
    const std::string pass = "f2 c e g2 a2 b2 c3 d3 c1 d1 e1 f1 g1 c2 d2 e2 f2 g2 a2 b2 a2 g2 f2";
    // 3 tiles in the first section, 3 in the second and 10 in the third; a group in angle brackets
    // is one tile however many notes it holds.
    constexpr int kTilesInPass = 16;
    // The long first tile earns 3, the double and the big tile 4 each, and the others 1: 5 + 9 +
    // 10 = 24 a pass, so 96 after four.
    constexpr int kScoreOfPass = (3 + 1 + 1) + (4 + 4 + 1) + 10;

    Notes expected;
    float speed = 0;
    for (const int grade : {3, 4, 5, 6}) {
        // Stops one tile short of the pass, where the grade must still be the previous one; the
        // single tile after it must raise it.
        ASSERT_TRUE(play(kTilesInPass - 1));
        EXPECT_EQ(state().grade, grade == 3 ? 2 : grade - 1);
        ASSERT_TRUE(play(1));
        EXPECT_EQ(state().grade, grade);
        EXPECT_GT(field().speed(), speed);
        speed = field().speed();
        std::ranges::copy(engine::split(pass, ' '), std::back_inserter(expected));
    }
    EXPECT_EQ(notesHeard(), expected);
    EXPECT_EQ(state().score, 4 * kScoreOfPass);

    // Taken before the exit, because the gold of the bonus stage and the chests is looked for in
    // the difference that the exit makes.
    const State before = state();
    engine::notifications().post(notification::kExitGame);
    EXPECT_TRUE(isOpen(eUI::Success));
    EXPECT_EQ(requireRecord(FixtureSong::kLevel).grade, kHighestGrade);
    EXPECT_EQ(requireRecord(FixtureSong::kLevel).bestScore, before.score);
    EXPECT_GE(state().gold - before.gold, 12 + 1) << "the bonus stage's coins and a chest's";
}

INSTANTIATE_TEST_SUITE_P(Seeds, PerfectRunTest, ::testing::Values(1, 2, 3, 4));

TEST_F(BattleTest, ATapSoundsInItsOwnFrame) {
    ASSERT_TRUE(begin("e2[K],c2[K]"));
    const RowNode& row = nextTile();
    // Only the press is sent, with no release and no further frames, so a note that waited for
    // either would be absent below.
    ASSERT_TRUE(down(0, PerfectPlayer::pointOn(row, row.getLattice())));
    EXPECT_THAT(notesHeard(), ElementsAre("e2"));
}

TEST_F(BattleTest, AHallSpeedsUpAndOffersNoContinue) {
    // In the test of the continue a score of 2 is enough for a con_score of 2. At 0 the score
    // cannot be what withholds the offer, so it must be the hall.
    settings().remote["con_score"] = 0.0;
    FixtureSong{.sections = {{FixtureSong::plainTiles(8)}}, .hallAcceleration = 0.5f}.install(*this);
    // Over a distance the speed follows v² = 3² + 2 × 0.5 × 37 = 46, which gives about 6.78; the
    // tolerance below covers the part of a row by which the last tap may differ.
    ASSERT_TRUE(start() && hall(kBeginnerHallId) && play(36));
    // 37 rows from 3 rows a second, gaining 0.5 each second.
    EXPECT_NEAR(field().speed(), 6.8f, 0.15f);
    ASSERT_TRUE(wrong() && until(eUI::HallPass));
    EXPECT_NEAR(requireRecord(kBeginnerHallId).bestSpeed, field().speed(), 0.002f);
}

TEST_F(BattleTest, AWrongTapEndsTheRunAtItsPlaceInTheSong) {
    ASSERT_TRUE(begin(FixtureSong{.sections = {{FixtureSong::plainTiles(3)}, {FixtureSong::plainTiles(4)}}}));
    // A pass has 3 + 4 = 7 tiles. Ten tiles are one pass and the first section again, so the wrong
    // tap falls on the 11th, the first tile of the second section.
    ASSERT_TRUE(play(10) && wrong() && until(eUI::Success));
    const CLevelRecord& record = requireRecord(FixtureSong::kLevel);
    EXPECT_EQ(record.bestScore, 10);
    EXPECT_EQ(record.ending.site, 202001);
    EXPECT_EQ(record.ending.block, 11);
}

TEST_F(BattleTest, ALongTileThatIsMissedAsItRunsOutKillsOnce) {
    ASSERT_TRUE(begin("c2[KL],d2[K]"));
    int chords = 0;
    // Adds 1 for each start of this one sound and 0 for others. The listener holds a reference to
    // the local count, so it has to be removed before the test ends.
    engine::audio().setListener([&chords](const std::string& path) { chords += path == "res/music/e.mp3"; });
    // The frames after the death give a second kill the time to happen and be heard.
    EXPECT_TRUE(untilDead() && frames(30));
    // Sounds are played by a thread of their own; without this wait the count could be read too
    // early.
    PlayerThread::instance().waitUntilPlayed();
    engine::audio().setListener({});
    EXPECT_EQ(chords, 1);
}

TEST_F(BattleTest, AnUnpressedLongTileDiesOneAndAHalfRowsPastTheBoardsEdgeAtAnySpeed) {
    ASSERT_TRUE(begin("c2[K],c2[I],d2[K]") && play(1));
    const auto pendingDeath = [] { return CmdManager::getInstance().getDropCmd(CmdType::LongDead); };
    ASSERT_TRUE(until([&pendingDeath] { return pendingDeath() != nullptr; }, "a long tile at the edge"));
    // Looks the command up at each use, since a change of speed may replace or move the one that
    // was waiting.
    const auto deathAhead = [&pendingDeath]() -> const BaseTimeCmd& {
        return required(pendingDeath(), "death waiting for the long tile");
    };
    // Reads the distance out of the command's JSON dump. A missing key gives NaN, which fails any
    // comparison, so a renamed field cannot pass unnoticed.
    const auto startOf = [](const BaseTimeCmd& death) {
        constexpr std::string_view kKey = "\"startDis\":";
        const std::string dump = death.toJson();
        const std::size_t at = dump.find(kKey);
        return at == std::string::npos ? NAN : std::stof(dump.substr(at + kKey.size()));
    };

    constexpr float kGrace = 1.5f;
    const float start = startOf(deathAhead());
    EXPECT_NEAR(field().distanceAt(deathAhead().time()) - start, kGrace, 0.001f);
    const float now = field().getLastUpdateTime();
    // The grace is a distance, so its time has to change with the speed: 1.5 rows take 0.5 seconds
    // at 3 rows a second but a full second at 1.5. The starting distance must stay as it was.
    schedule<SpeedCmd>(now, field().speed() / 2);
    // Runs the speed change at once, at the same moment, so that no scrolling comes between the
    // two measurements.
    CmdManager::getInstance().update(now);
    EXPECT_FLOAT_EQ(startOf(deathAhead()), start);
    EXPECT_NEAR(field().distanceAt(deathAhead().time()) - start, kGrace, 0.001f);
}

TEST_F(BattleTest, ALongTileDeathThatIsGivenAnotherTileWatchesThatOne) {
    ASSERT_TRUE(begin(FixtureSong::plainTiles(4)));
    RowNode& tapped = field().table().front();
    RowNode& waiting = untouched();
    ASSERT_TRUE(tapped.getIsTouched());
    const float now = field().getLastUpdateTime();

    // Built for the untouched row and then given the touched one. If it still watched the first,
    // it would kill here. This half comes first because a field that is already dead could not
    // show that.
    LongDeadCmd spared(now, 0, waiting);
    spared.setRowNode(tapped);
    spared.execute();
    EXPECT_FALSE(field().isDead());

    // The reverse: built for the touched row, which would spare the run, and then pointed at the
    // untouched one.
    LongDeadCmd death(now, 0, tapped);
    death.setRowNode(waiting);
    death.setStartDis(2.5f);
    EXPECT_THAT(death.toJson(), ::testing::HasSubstr(R"("startDis":2.5)"));
    death.execute();
    ASSERT_TRUE(field().isDead());
    // Compares addresses, so the death must name this very row and not one like it.
    EXPECT_EQ(field().death()->row.get(), &waiting);
}

TEST_F(BattleTest, AHoldCheckThatIsGivenAnotherTileCompletesThatOne) {
    ASSERT_TRUE(begin("c2[I],d2[K]"));
    RowNode& held = untouched();
    ASSERT_EQ(held.getType(), RowType::Accompany);
    const float now = field().getLastUpdateTime();
    field().touchCorect(&held, now, held.getLattice(), AcadeTouchCmd::kMidRow);

    // Due one row after the hold has covered the tile's height, so the hold is complete by then.
    // It is built for the front row, and only setRowNode makes it concern the held tile.
    CheckAccompanyCmd check(now + (held.getHeight() + 1) / field().speed(), field().table().front());
    check.setRowNode(held);
    check.execute();
    ASSERT_TRUE(held.releaseDistance.has_value()) << "the hold has reached the tile's end";
    EXPECT_GE(*held.releaseDistance - held.pressDistance, held.getHeight());
}

TEST_F(BattleTest, TheCheatHoldsALongTileToItsEnd) {
    ASSERT_TRUE(begin("c2[K],c2[I],d2[K]") && play(1));
    RowNode& row = nextTile();
    ASSERT_TRUE(row.isLong());
    ASSERT_NE(row.getLattice(), columnBit(0)) << "else the finishing touch's column would tell nothing";
    const float now = field().getLastUpdateTime();
    AutoMoveCmd::cheat(row, now);

    // The finishing touch is judged without its column, so only the dump shows which it carries.
    rapidjson::Document queue;
    queue.Parse(CmdManager::getInstance().toJson().c_str());
    const auto& commands = queue["queue"]["cmds"].GetArray();
    // Not all commands have a touch type, and rapidjson's operator[] requires the member to exist,
    // so HasMember has to be asked first.
    const auto finish = std::ranges::find_if(commands, [](const rapidjson::Value& command) {
        return command.HasMember("touchType") && command["touchType"].GetInt() == 1;
    });
    ASSERT_NE(finish, commands.end());
    EXPECT_EQ((*finish)["Lattice"].GetInt(), columnBit(0));
    EXPECT_FLOAT_EQ((*finish)["exeTime"].GetFloat(), now + row.getHeight() / field().baseSpeed());
    ASSERT_TRUE(until([&row] { return row.releaseDistance.has_value(); }, "the finishing touch"));
    EXPECT_FALSE(field().isDead());
    // The first 1 is for the tile played before. A long tile of height 4, for example, would give
    // 1 + 4 + 1 = 6.
    EXPECT_EQ(state().score, 1 + static_cast<int>(row.getHeight()) + 1) << "a full hold earns a row more";
}

TEST_F(BattleTest, AContinueBringsTheMissedTileBackOnce) {
    settings().remote["con_score"] = 2.0;
    // Two tiles bring the score to con_score, and the next one is then left to run out, which
    // opens the offer to continue.
    ASSERT_TRUE(begin(FixtureSong::plainTiles(20)) && play(2) && until(eUI::Relive));
    // Copied now, because the continue clears the death; the copy also keeps the row alive for the
    // comparison below.
    const auto missed = field().death().value().row;
    // The page is closed and the notification posted by hand, in place of a touch on the page's
    // button.
    UIManager::instance().close(eUI::Relive);
    engine::notifications().post(notification::kKeepGame);
    EXPECT_EQ(logic().settlement().runState(), SettlementState::Running);

    ASSERT_TRUE(seconds(3) && wrong());
    EXPECT_FALSE(field().isDead()) << "a waiting board is safe";
    EXPECT_EQ(&field().table().front(), missed.get());
    EXPECT_NE(find("start"), nullptr);

    // The second miss leads straight to the result page, as the continue is used up. The score
    // goes on from before it: 2 + 8 = 10.
    ASSERT_TRUE(play(8) && until(eUI::Success));
    EXPECT_EQ(state().score, 10);
}

TEST_F(BattleTest, ALongTileScoresTheRowsForWhichItIsHeld) {
    ASSERT_TRUE(begin("c2[I],d2[K]"));
    const RowNode& row = nextTile();
    const engine::Vec2 head = PerfectPlayer::pointOn(row, row.getLattice());
    // Two cells above the head is still on the tile's body, so this tap hits the tile but must
    // neither start the hold nor count as a wrong tap.
    ASSERT_TRUE(tap(head + engine::Vec2{0, 2 * cellSize().height}));
    EXPECT_FALSE(row.getIsTouched() || field().isDead()) << "only the head takes a press";

    // The head start is 0.9 rows, and 25 frames scroll 1.25 more.
    ASSERT_TRUE(down(0, PerfectPlayer::pointOn(row, row.getLattice())) && frames(24) && up(0) && frames(20));
    // The hold covers 0.9 + 1.25 = 2.15 rows, of which whole rows count. The 20 frames after the
    // release must add nothing.
    EXPECT_EQ(state().score, 2);
}

TEST_F(BattleTest, ALongTileLeftBySlidingScoresTheRowsForWhichItWasHeld) {
    ASSERT_TRUE(begin("c2[I],d2[K]"));
    const RowNode& row = nextTile();
    const engine::Vec2 head = PerfectPlayer::pointOn(row, row.getLattice());
    ASSERT_TRUE(down(0, head) && frames(24));

    // The finger slides off the long tile onto the next one, which it taps.
    const RowNode& next = untouched();
    // The column of the next tile at the height of the finger, so the slide is purely sideways.
    const engine::Vec2 beside{columnCentre(next.getLattice()), head.y};
    // The first move only brings the finger over; the second, of 2 units, lets it settle, and that
    // is when a slide taps.
    ASSERT_TRUE(move(0, beside) && move(0, beside + engine::Vec2{2, 0}) && frames(2));
    EXPECT_TRUE(next.getIsTouched());
    EXPECT_TRUE(row.releaseDistance.has_value());
    // The 2 rows of the hold, as if the finger had been lifted, and 1 for the tile it slid onto.
    EXPECT_EQ(state().score, 2 + 1);
}

TEST_F(BattleTest, ALateSecondTapSplitsADoubleTileButScoresInFull) {
    ASSERT_TRUE(begin("5<c2[L],e2[L]>,d2[K]"));
    const RowNode& row = nextTile();
    // Isolates the lowest set bit, the left half: for a lattice of 0101 this is 0001, and
    // subtracting it leaves 0100 for the right half.
    const int left = row.getLattice() & -row.getLattice();
    // The repeated tap on the same half must not complete the pair. Twelve frames are 0.2 seconds,
    // after which the first half sounds alone.
    ASSERT_TRUE(tapOn(row, left) && tapOn(row, left) && frames(12));
    EXPECT_THAT(notesHeard(), ElementsAre("c2"));
    // One half earns nothing by itself; the 4 points come with the second, however late it is.
    EXPECT_EQ(state().score, 0);
    ASSERT_TRUE(tapOn(row, row.getLattice() - left));
    EXPECT_THAT(notesHeard(), ElementsAre("c2", "e2"));
    EXPECT_EQ(state().score, 4);
}

/// Whether the queue, where the first half falls due, goes before the second tap of the same moment.
enum class PairOrder { QueueFirst, TapFirst };

void PrintTo(PairOrder order, std::ostream* out) {
    *out << (order == PairOrder::QueueFirst ? "QueueFirst" : "TapFirst");
}

// Both orders have to end alike, since a tap and the queue can meet in one frame either way round.
class PairTapTest : public BattleTest, public ::testing::WithParamInterface<PairOrder> {};

TEST_P(PairTapTest, ASecondTapAsTheFirstHalfFallsDueStillCountsAsTogetherAndSoundsEachHalfOnce) {
    ASSERT_TRUE(begin("5<c2[L],e2[L]>,d2[K]"));
    RowNode& row = nextTile();
    const int left = row.getLattice() & -row.getLattice();

    // A moment whose sum with the allowance lies no further from it than the allowance.
    constexpr float kTogether = 0.2f;
    float first = field().getLastUpdateTime();
    // Rounding can make first + 0.2 lie slightly more than 0.2 away. Stepping to the next larger
    // float until it does not puts the second tap exactly on the limit, where it still counts as
    // together.
    while ((first + kTogether) - first > kTogether) {
        first = std::nextafter(first, first + 1);
    }
    const float second = first + kTogether;
    const int score = state().score;
    field().touchCorect(&row, first, left, AcadeTouchCmd::kMidRow);
    // The first half falls due at this very moment. Run now, the queue handles it before the
    // second tap; otherwise the update after that tap does. Neither order may sound a half twice
    // or drop one.
    if (GetParam() == PairOrder::QueueFirst) {
        CmdManager::getInstance().update(second);
    }
    field().touchCorect(&row, second, row.getLattice() - left, AcadeTouchCmd::kMidRow);
    CmdManager::getInstance().update(second);
    // Sounded together, the second half follows the first by the length of its cell.
    ASSERT_TRUE(seconds(0.5));
    EXPECT_THAT(notesHeard(), ElementsAre("c2", "e2"));
    EXPECT_TRUE(row.getIsTouched());
    EXPECT_EQ(state().score, score + 4);
}

INSTANTIATE_TEST_SUITE_P(Orders, PairTapTest, ::testing::Values(PairOrder::QueueFirst, PairOrder::TapFirst));

TEST_F(BattleTest, ABigTileSlowsTheBoardUntilItsLastTap) {
    ASSERT_TRUE(begin("3<c2[L],d2[L],e2[L],f2[L]>,d2[K]"));
    const RowNode& row = nextTile();
    // One tap for each of the four notes, all in the same column. The speeds are 3/9, 3/6, 3/3 and
    // then 3 again, so the last tap restores the full speed.
    for (const float slowdown : {9.0f, 6.0f, 3.0f, 1.0f}) {
        ASSERT_TRUE(tapOn(row, columnBit(2)));
        EXPECT_FLOAT_EQ(field().speed(), 3 / slowdown);
    }
}

TEST_F(BattleTest, AHallKeepsTheSpeedThatItGainedThroughABigTile) {
    FixtureSong{.sections = {{FixtureSong::plainTiles(16) + ",3<c2[L],d2[L],e2[L],f2[L]>,d2[K]"}},
                .hallAcceleration = 0.5f}
        .install(*this);
    ASSERT_TRUE(start() && hall(kBeginnerHallId) && play(16));
    const RowNode& row = nextTile();
    ASSERT_EQ(row.getType(), RowType::Big);
    const float before = field().speed();
    ASSERT_GT(before, 4.0f) << "well above the tempo's 3 rows a second";
    for (int count = 0; count < 4; ++count) {
        ASSERT_TRUE(tapOn(row, columnBit(2)));
    }
    // A return to the tempo's 3 would be off by more than 1 here, far beyond the tolerance.
    EXPECT_NEAR(field().speed(), before, 0.1f);
}

TEST_F(BattleTest, ASlideTapsOnceItSettlesAndATouchBesideTheBoardIsDropped) {
    ASSERT_TRUE(begin(FixtureSong::plainTiles(8)));
    const RowNode& row = nextTile();
    const engine::Vec2 tile = PerfectPlayer::pointOn(row, row.getLattice());
    // One touch lands beyond the right edge and another 50 units left of the board. The second
    // then moves onto the tile, but a single jump has not settled and must not tap yet.
    ASSERT_TRUE(tap({engine::kScreenSize.width, tile.y}) && down(0, {-50, tile.y}) && move(0, tile));
    EXPECT_FALSE(row.getIsTouched() || field().isDead());
    ASSERT_TRUE(move(0, tile + engine::Vec2{2, 0}));
    EXPECT_EQ(state().score, 1);
}

// A melody that opens with a tile of the given kind, and where on that tile the start label
// belongs.
struct StartCase {
    const char* melody;
    RowType kind;
    bool nearEdge; ///< Else in the middle of the tile.
};

// Names the case by its melody in GoogleTest's output, which would otherwise show raw bytes.
void PrintTo(const StartCase& start, std::ostream* out) {
    *out << start.melody;
}

class StartLabelTest : public BattleTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartLabelTest, AfterAPauseStartStandsOnEveryTileOfTheNextRowAsWideAsAColumn) {
    const auto [melody, kind, nearEdge] = GetParam();
    ASSERT_TRUE(begin(melody));
    const RowNode& row = nextTile();
    ASSERT_EQ(row.getType(), kind);
    field().interrupt();
    ASSERT_TRUE(frames(2));

    // Gives null if another scene is on show, which the check below reports before the pointer is
    // used.
    const auto* const board = dynamic_cast<const BattleMainLayer*>(GameEngine::instance().GetCurScene());
    ASSERT_NE(board, nullptr);
    // The tile's lower edge on the screen: rows below it less rows scrolled, in cell heights. With
    // 3 rows below and 1.6 scrolled it stands 1.4 cells up.
    const float edge =
        (field().table().heightBelow(&row) - field().offsetAt(board->gameTime())) * cellSize().height;
    // Just above a long tile's lower edge, where it is pressed: its unscaled middle 10 units up.
    constexpr float kAboveEdge = 10;
    const engine::Node* const startLabel = find("start");
    ASSERT_NE(startLabel, nullptr);
    const float middle = nearEdge ? startLabel->height() / 2 + kAboveEdge : cellSize().height / 2;
    std::vector<float> columns;
    // find returns a single node, but a double tile carries two labels, so they are gathered from
    // all the texts on show.
    for (const Text& label : texts()) {
        if (label.name != "start") {
            continue;
        }
        columns.push_back(label.box.center().x);
        EXPECT_FLOAT_EQ(label.box.width, cellSize().width);
        EXPECT_NEAR(label.box.center().y - edge, middle, 0.5f);
    }
    std::vector<float> tiles;
    for (int index = 0; index < kColumns; ++index) {
        if ((row.getLattice() & columnBit(index)) != 0) {
            tiles.push_back(columnCentre(columnBit(index)));
        }
    }
    // The order in which labels are listed does not matter, only that each column of the lattice
    // has exactly one.
    EXPECT_THAT(columns, ::testing::UnorderedElementsAreArray(tiles));
}

INSTANTIATE_TEST_SUITE_P(Kinds, StartLabelTest,
                         ::testing::Values(StartCase{"c2[K],d2[K]", RowType::Normal, false},
                                           StartCase{"5<c2[L],e2[L]>,d2[K]", RowType::Double, false},
                                           StartCase{"c2[I],d2[K]", RowType::Accompany, true}));

TEST_F(BattleTest, APauseInALongRestSkipsToTheNextTile) {
    ASSERT_TRUE(begin("c2[K],T,T,T,T,T,T,T,T,T,T,T,T,d2[K]") && play(1));
    field().interrupt();
    // Thirty frames scroll 1.5 rows at most, far less than the rest, so the tile can only be in
    // place if the rest was skipped.
    ASSERT_TRUE(frames(30));
    const RowNode* const next = field().table().firstUntouched();
    ASSERT_NE(next, nullptr);
    EXPECT_NEAR(PerfectPlayer::pointOn(*next, 1).y / cellSize().height, 1.4f, 0.01f);
    // With the tile played before, this makes four: two passes of the two notes, so the skip
    // neither lost nor repeated one.
    ASSERT_TRUE(play(3));
    EXPECT_THAT(notesHeard(), ElementsAre("c2", "d2", "c2", "d2"));
}

TEST_F(BattleTest, APauseBeforeTheBonusStageWaitsAtItsFirstReward) {
    ASSERT_TRUE(
        begin(FixtureSong{.sections = {{FixtureSong::plainTiles(8)}}, .bonusRows = 4, .bonusCoins = 6}));
    ASSERT_TRUE(play(8));
    field().interrupt();
    ASSERT_TRUE(frames(30));
    EXPECT_TRUE(field().inBonusStage());
    EXPECT_EQ(field().state(), RunState::Aligned);
    // The next tile to tap lies beyond the bonus rows, so playing it takes the run right through
    // the stage.
    ASSERT_TRUE(play(1));
    EXPECT_FALSE(field().inBonusStage());
}

TEST_F(BattleTest, TheBonusStageKeepsTheGroundOfTheSong) {
    ASSERT_TRUE(begin(FixtureSong{.sections = {{FixtureSong::plainTiles(8)}}, .bonusRows = 4}));
    const engine::Node* const ground = find("loop_bg_0");
    ASSERT_NE(ground, nullptr);
    using Shown = std::vector<std::pair<std::string, int>>;
    // Lists name and opacity of each visible sibling of the ground, so a swap, an addition and a
    // fade all count as a change.
    const auto shown = [grounds = ground->parent()] {
        Shown visible;
        for (const auto& child : grounds->children()) {
            if (child->visible()) {
                visible.emplace_back(child->name(), child->opacity());
            }
        }
        return visible;
    };
    const Shown before = shown();

    ASSERT_TRUE(play(8));
    bool began = false;
    Shown during = before;
    ASSERT_TRUE(until(
        [&] {
            // Remembers that the stage was entered; without it the condition would hold at once,
            // before the stage begins.
            began |= field().inBonusStage();
            // Keeps the first look that differs and then stops, so that a change which is undone
            // before the stage ends is still caught.
            if (during == before) {
                during = shown();
            }
            return began && !field().inBonusStage();
        },
        "the end of the bonus stage"));
    EXPECT_EQ(during, before);
}

TEST_F(BattleTest, UnplayableSectionsAreLeftOutAndSilentOnesCounted) {
    // The first section has a tempo of 0 and the second cannot be read as notes, so both drop out.
    // The third is only rests, which need no tap but still count as a section.
    ASSERT_TRUE(begin(FixtureSong{.sections = {{"e2[K]", "", 0}, {"no notes"}, {"T,T"}, {"c2[K],d2[K]"}}}));
    ASSERT_TRUE(play(4));
    EXPECT_THAT(notesHeard(), ElementsAre("c2", "d2", "c2", "d2"));
    // Four tiles are two passes, each with the silent section and the playable one: 2 × 2 = 4.
    EXPECT_EQ(logic().settlement().completedSections(), 4);
}

TEST_F(BattleTest, ALevelWithNothingToTapStartsNoRunAndCostsNoLife) {
    FixtureSong{.sections = {{"T,T"}}}.install(*this);
    ASSERT_TRUE(start() && untilStarted());
    const int lives = state().lives;
    // Neither the silent song nor an id with no song may start a run; the two seconds leave time
    // for one to appear if it did.
    ASSERT_TRUE(level(FixtureSong::kLevel) && level(77) && seconds(2));
    EXPECT_FALSE(isOpen(eUI::BattleHud));
    EXPECT_EQ(state().lives, lives);
}

} // namespace
} // namespace melorune
