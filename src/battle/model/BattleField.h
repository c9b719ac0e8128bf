#pragma once

#include "battle/model/BridgeCue.h"
#include "battle/model/RowGenerator.h"
#include "battle/model/TableNode.h"
#include "core/CSingleton.h"

#include <map>
#include <string_view>

namespace melorune {

class KMusicPlayer;
class TouchObserver;
struct CLevelInfo;

/// Game time passes only while a run is `Running`. Death is no state of its own.
enum class RunState {
    Ready = 0, ///< Waiting for the start tile.
    Running = 1,
    Interrupted = 2, ///< Paused, or back from the background; the next frame aligns the board.
    Aligned = 3,     ///< Waiting for the next tile.
    Continued = 4,   ///< The same after a continue.
    Finished = 6,
};

/// The model of the current run, and the root of its nodes. Distances are in rows, speeds in rows a second,
/// times in game seconds.
class BattleField : public BattleNode, public CSingleton<BattleField> {
public:
    static constexpr std::string_view kTableNode = "tableNode";
    static constexpr std::string_view kCloudNode = "cloudNode";
    static constexpr std::size_t kTouchTimeCapacity = 6;

    struct Death {
        std::shared_ptr<RowNode> row;
        int column = 0; ///< Of the wrong tap; 0 for a miss.
    };

    BattleField();
    ~BattleField() override;
    static BattleField& getInstance() { return instance(); }

    /// Whether the level has music to tap; logs why not. Ask before the run is paid for.
    static bool isPlayable(int levelId);

    /// Prepares a run of a playable level. A song that is below three stars has a bonus stage after its first
    /// pass.
    void setupData(const CLevelInfo& level, bool arena, bool belowThreeStars);
    void reset();

    /// Null for an unknown name.
    BattleNode* getNode(std::string_view name) const;
    /// A node without a parent becomes a child of the field.
    void setNode(std::string_view name, const std::shared_ptr<BattleNode>& node);

    // The course of the run

    bool isArena() const { return m_run.arena; }
    RunState state() const { return m_run.state; }
    void setState(RunState state) { m_run.state = state; }
    /// Sets the board moving.
    void start(float time);
    /// Holds a run that is running or aligned until the next tap.
    void interrupt();

    bool isDead() const { return m_run.death.has_value(); }
    const std::optional<Death>& death() const { return m_run.death; }
    void die(RowNode& row, int column) { m_run.death = {row.shared_from_this(), column}; }
    void revive();

    /// Notes the tile that ended the run.
    EndBlock recordEnd(const RowNode& row, RowType kind);
    RowType deadTile() const { return m_run.endKind; }
    /// The blocks played up to that tile.
    int deadSite() const { return m_run.endCount; }

    /// Both are 1 from the tap that starts the run.
    int touchCount() const { return m_run.touchCount; }
    int continueCount() const { return m_run.continueCount; }
    void countTouch() { ++m_run.touchCount; }

    int score() const { return m_run.score; }
    void setScore(int score) { m_run.score = score; }

    // The song

    const BattleSong& song() const { return m_song; }
    KMusicPlayer& player() const { return *m_player; }

    /// The section being played, counted on through all passes.
    int sectionIndex() const { return m_run.sectionIndex; }
    void setSectionIndex(int section) { m_run.sectionIndex = section; }
    /// None on a low-end device, and for a section without a bridge.
    std::optional<BridgeCue> bridgeCue(int section) const;

    int bpm() const { return m_run.bpm; }
    float beatsPerRow() const { return m_run.beatsPerRow; }
    void setTempo(int bpm, float beatsPerRow);
    /// The speed that the tempo gives.
    float baseSpeed() const { return BattleSong::speedOf(m_run.bpm, m_run.beatsPerRow); }

    // The board

    TableNode& table() const { return *m_table; }
    RowGenerator& generator() { return m_generator; }
    bool inBonusStage() const { return m_generator.inBonusStage(); }
    /// Drops the bottom row and adds the next at the top.
    void shiftRows();

    float speed() const { return m_run.speed; }
    void setSpeed(float time, float speed);
    /// Rows scrolled since the start.
    float distanceAt(float time) const { return m_run.distance + scrolledSinceUpdate(time); }
    /// How far the bottom row has scrolled below the board.
    float offsetAt(float time) const { return m_table->scrollOffset + scrolledSinceUpdate(time); }
    /// Brings the distance and the table's offset up to `time`.
    void scrollTo(float time);
    /// Puts the bottom row back on the board's lower edge.
    void scrollBack(float time);

    // Taps go to every judge, and each knows its own kinds of row.

    void touchCorect(RowNode* row, float time, int column, float ratio);
    void touchWrong(RowNode* row, float time, int column, float ratio);
    void touchCorectFinish(RowNode* row, float time);
    void touchReward(RowNode* row, float time, RewardRowNode* reward);

    /// The times of the latest taps, the oldest first.
    const std::vector<float>& touchTimes() const { return m_run.touchTimes; }
    std::size_t getTouchSize() const { return m_run.touchTimes.size(); }
    /// The oldest of them, or -1 before the first tap.
    float getFirstTime() const { return m_run.touchTimes.empty() ? -1 : m_run.touchTimes.front(); }
    void addTouchTime(float time);

    /// A text that the run leaves for its tap log. Nothing writes to it, so the log is saved empty.
    const std::string& touchLog() const { return m_run.touchLog; }

    // Pending changes of the background

    void pushTask(BGAnimationType type, int animationId) {
        m_tasks->add<BackgroundTaskNode>(type, animationId);
    }
    int getTaskSize() const { return m_tasks->size(); }
    /// The newest, or null.
    const BackgroundTaskNode* getLastTask() const { return m_tasks->empty() ? nullptr : &m_tasks->back(); }
    void popLastTask() { m_tasks->remove_child(getLastTask()); }

protected:
    const char* className() const override { return "BattleField"; }

private:
    struct Run {
        bool arena = false;
        RunState state = RunState::Ready;
        std::optional<Death> death;
        RowType endKind = RowType::None;
        int endCount = 0;
        int touchCount = 0;
        int continueCount = 0;
        int score = 0;
        int sectionIndex = 0;
        int bpm = 0;
        float beatsPerRow = 0.25f;
        float speed = 3;
        float distance = 0;
        std::vector<float> touchTimes;
        std::string touchLog;
        std::vector<std::optional<BridgeCue>> bridgeCues;
    };

    float scrolledSinceUpdate(float time) const;
    void add_randomRow();

    Run m_run;
    BattleSong m_song;
    RowGenerator m_generator;
    std::unique_ptr<KMusicPlayer> m_player;
    std::vector<std::unique_ptr<TouchObserver>> m_observers;
    std::map<std::string, std::shared_ptr<BattleNode>, std::less<>> m_namedNodes;
    TableNode* m_table = nullptr;
    NodeList<BackgroundTaskNode>* m_tasks = nullptr;
};

/// The model of the current run.
inline BattleField& field() {
    return BattleField::instance();
}

} // namespace melorune
