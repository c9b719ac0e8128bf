/*
 * Keeps the state of a run: its song, tempo, board, judges and named nodes. setupData rebuilds
 * them for a level, start sets the table moving, and taps then go to the judges in the order in
 * which they were added. Distance and offset are stored as of the last update and extended by the
 * speed when asked for. While the board moves, the speed must therefore change through setSpeed,
 * which first settles the rows scrolled so far.
 */
#include "battle/model/BattleField.h"

#include "battle/CBattleSettlement.h"
#include "battle/commands/CmdManager.h"
#include "battle/judges/TileObservers.h"
#include "battle/judges/TouchBlockObserver.h"
#include "battle/model/BonusPlan.h"
#include "core/CLogic.h"
#include "core/GameClient.h"
#include "data/levels/CLevelInfo.h"
#include "engine/io/Log.h"
#include "sound/CMusicManager.h"
#include "sound/KMusicPlayer.h"

namespace melorune {
namespace {

BattleSong songOf(int levelId) {
    return BattleSong(CMusicManager::instance().LoadMusic(levelId).GetMusicBuilders());
}

} // namespace

BattleField::BattleField() {
    reset();
}

BattleField::~BattleField() = default;

bool BattleField::isPlayable(int levelId) {
    const bool playable = songOf(levelId).isPlayable();
    if (!playable) {
        engine::log::warning("Level ", levelId, " is unknown, or has no section with notes and a tempo");
    }
    return playable;
}

void BattleField::reset() {
    m_run = {};
    m_song = {};
    m_generator = {};
    m_player = std::make_unique<KMusicPlayer>();
    m_observers.clear();
    m_namedNodes.clear();
    setLastUpdateTime(0);
    remove_all_children();
    // m_tasks and m_table are plain pointers to child nodes, so both must be set anew once the
    // children are removed.
    m_tasks = &add<NodeList<BackgroundTaskNode>>();
    const auto table = std::make_shared<TableNode>();
    setNode(kTableNode, table);
    m_table = table.get();
}

void BattleField::setupData(const CLevelInfo& level, bool arena, bool belowThreeStars) {
    reset();
    CmdManager::getInstance().reset();
    m_run.arena = arena;
    m_song = songOf(level.Id);

    // The first judge also keeps the run's state and sections, for rows of every kind.
    m_observers.push_back(std::make_unique<TouchBlockObserver>());
    m_observers.push_back(std::make_unique<TouchBigBlockObserver>());
    m_observers.push_back(std::make_unique<DoubleBlockObserver>());
    m_observers.push_back(std::make_unique<LongBlockObserver>());

    std::vector<int> bonusPlan;
    // With an empty plan, as in a hall or at three stars, the generator loops the song instead.
    if (!arena && belowThreeStars) {
        bonusPlan = buildBounusStage(level.Rewar3Goldline, level.Rewar3Gold);
    }
    m_generator = RowGenerator(m_song, {.looping = bonusPlan.empty(),
                                        .bonusPlan = bonusPlan,
                                        .chestChance = level.RewarPro,
                                        .chests = level.RewarMax});
    // On a low-end device the list stays empty, and bridgeCue then returns none for every section.
    if (!GameClient::isLowEndDevice()) {
        m_run.bridgeCues = buildAnimIndex(m_song, arena);
    }

    // baseSpeed and GiveBattle below read this tempo, so it must be set first.
    setTempo(m_song.section(0).bpm, m_song.section(0).baseBeats);
    m_run.speed = baseSpeed();
    logic().settlement().GiveBattle(level.Id, level.bgm, bpm());

    // Rows are added from the bottom up: an empty one, the start row, then the song.
    m_table->add_child(RowGenerator::emptyRow());
    m_table->add_child(RowGenerator::startRow());
    for (int row = 0; row < kVisibleRows; ++row) {
        add_randomRow();
    }
}

BattleNode* BattleField::getNode(std::string_view name) const {
    const auto found = m_namedNodes.find(name);
    return found == m_namedNodes.end() ? nullptr : found->second.get();
}

void BattleField::setNode(std::string_view name, const std::shared_ptr<BattleNode>& node) {
    // A null node is stored too, and getNode then answers as for an unknown name.
    if (node && !node->getParent()) {
        add_child(node);
    }
    m_namedNodes[std::string(name)] = node;
}

void BattleField::start(float time) {
    // While the table is still, this only moves the update time. Done after `moving` is set, it
    // would count the wait as scrolling.
    scrollTo(time);
    m_table->moving = true;
    m_run.touchCount = 1;
    m_run.continueCount = 1;
    m_run.state = RunState::Running;
}

void BattleField::interrupt() {
    // The other states already wait for a tap or are finished, and stay as they are.
    if (state() == RunState::Running || state() == RunState::Aligned) {
        setState(RunState::Interrupted);
    }
}

void BattleField::revive() {
    m_run.death.reset();
    m_run.state = RunState::Continued;
    ++m_run.continueCount;
}

EndBlock BattleField::recordEnd(const RowNode& row, RowType kind) {
    // A row without a place in the song, such as the start row, ends with an empty block.
    const EndBlock end = row.place ? m_song.getEndBlock(row.place->section, row.place->index) : EndBlock{};
    m_run.endKind = kind;
    m_run.endCount = end.count;
    return end;
}

std::optional<BridgeCue> BattleField::bridgeCue(int section) const {
    // The cues cover one pass: with 3 sections, section 7 uses cue 1.
    return m_run.bridgeCues.empty() ? std::nullopt : m_run.bridgeCues[section % m_song.sectionCount()];
}

void BattleField::setTempo(int bpm, float beatsPerRow) {
    // The board's own speed is left alone here; a SpeedCmd brings it to the tempo.
    m_run.bpm = bpm;
    m_run.beatsPerRow = beatsPerRow;
    m_player->setBpm(bpm);
}

void BattleField::add_randomRow() {
    // The flag is true once the first pass is over, with 3 sections from index 3 on.
    m_table->add_child(m_generator.nextRow(sectionIndex() >= m_song.sectionCount()));
}

void BattleField::shiftRows() {
    // Taking off the dropped row's height keeps the rest in place: an offset of 1.2 over a row of
    // height 1 becomes 0.2. The height must be read before the row is removed.
    m_table->scrollOffset -= m_table->front().getHeight();
    m_table->remove_child(&m_table->front());
    add_randomRow();
}

float BattleField::scrolledSinceUpdate(float time) const {
    // A quarter of a second after the update, at 4 rows a second, this is 1 row.
    return m_table->moving ? (time - getLastUpdateTime()) * speed() : 0;
}

void BattleField::scrollTo(float time) {
    // Distance and offset both count from the last update time, so that time must be moved last,
    // or the rows since then would be lost.
    m_run.distance = distanceAt(time);
    m_table->scrollOffset = offsetAt(time);
    m_table->setLastUpdateTime(time);
    setLastUpdateTime(time);
}

void BattleField::scrollBack(float time) {
    scrollTo(time);
    // Distance gives up the same rows as the offset: 12.3 and 0.3 become 12 and 0.
    m_run.distance -= m_table->scrollOffset;
    m_table->scrollOffset = 0;
}

void BattleField::setSpeed(float time, float speed) {
    // The rows up to now belong to the old speed. Half a second at 4 rows a second stays 2 rows,
    // even if the new speed is 6.
    scrollTo(time);
    m_run.speed = speed;
}

void BattleField::touchCorect(RowNode* row, float time, int column, float ratio) {
    // The order matters: the first judge may set a new section's tempo, which the big-tile judge
    // reads in the same tap.
    for (const auto& observer : m_observers) {
        observer->touchCorect(row, time, column, ratio);
    }
}

void BattleField::touchWrong(RowNode* row, float time, int column, float ratio) {
    for (const auto& observer : m_observers) {
        observer->touchWrong(row, time, column, ratio);
    }
}

void BattleField::touchCorectFinish(RowNode* row, float time) {
    for (const auto& observer : m_observers) {
        observer->touchCorectFinish(row, time);
    }
}

void BattleField::touchReward(RowNode* row, float time, RewardRowNode* reward) {
    for (const auto& observer : m_observers) {
        observer->touchReward(row, time, reward);
    }
}

void BattleField::addTouchTime(float time) {
    // A seventh time pushes out the first, so a full list starts with the sixth latest tap.
    if (m_run.touchTimes.size() == kTouchTimeCapacity) {
        m_run.touchTimes.erase(m_run.touchTimes.begin());
    }
    m_run.touchTimes.push_back(time);
}

} // namespace melorune
