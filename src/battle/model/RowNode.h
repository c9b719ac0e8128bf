#pragma once

#include "battle/model/RowType.h"
#include "battle/model/TaskNodes.h"

#include <optional>

namespace melorune {

class KMusicBlock;

/// A point of a long tile at which accompaniment sounds.
class BounusRowNode : public BattleNode {
public:
    explicit BounusRowNode(float offset) : offset(offset) {}

    float offset; ///< Rows from the marker before, or from the start of the hold.
    bool played = false;

protected:
    const char* className() const override { return "BounusRowNode"; }
};

enum class PickUp { Coin, Life };

/// A cell of a row that holds a reward.
class RewardRowNode : public BattleNode {
public:
    RewardRowNode(int column, PickUp kind) : column(column), kind(kind) {}

    const int column;
    const PickUp kind;
    std::optional<float> collectTime;
};

/// Where a block stands in the run.
struct SongPlace {
    KMusicBlock* block = nullptr;
    int section = 0; ///< Counted on through all passes.
    int index = 0;   ///< Within the section.
    bool isLastBlock = false;
    bool isLastTile = false; ///< Only rests follow in its section.
};

/// One row of the board, with what the player has done to it. Heights and distances are in rows.
class RowNode : public BattleNode, public std::enable_shared_from_this<RowNode> {
public:
    RowNode(int lattice, RowType type);

    int getLattice() const { return m_lattice; }
    void setLattice(int lattice) { m_lattice = lattice; }
    RowType getType() const { return m_type; }
    void setType(RowType type) { m_type = type; }
    float getHeight() const { return m_height; }
    void setHeight(float height) { m_height = height; }

    /// Whether the row needs nothing more: it is fully tapped, pressed, or has no tile.
    bool getIsTouched() const { return m_touched; }
    void setIsTouched(bool touched) { m_touched = touched; }
    /// The taps still needed.
    int getTouchTimes() const { return m_touchTimes; }
    void setTouchTimes(int times) { m_touchTimes = times; }
    /// The columns tapped so far.
    int getResultLat() const { return m_resultLattice; }
    void markRowTouched(int column) { m_resultLattice |= column; }

    bool isLong() const { return m_type == RowType::Long || m_type == RowType::Accompany; }
    bool isPair() const { return m_type == RowType::Double || m_type == RowType::Heavy; }
    bool isStartTile() const { return m_type == RowType::Normal && !place; }
    std::string getName() const;

    NodeList<BounusRowNode>& markers() const { return m_markers; }
    NodeList<RowTaskNode>& taps() const { return m_taps; }
    NodeList<RewardRowNode>& rewards() const { return m_rewards; }

    void add_bounus(float offset) { m_markers.add<BounusRowNode>(offset); }
    void add_task(float time, int column) { m_taps.add<RowTaskNode>(time, column); }
    void add_reward(int column, PickUp kind) { m_rewards.add<RewardRowNode>(column, kind); }

    int rewardLattice() const;
    int uncollectedRewardLattice() const;

    /// None for the start tile, an empty row and a row of the bonus stage.
    std::optional<SongPlace> place;
    /// Whether the bonus stage ends when this row leaves.
    bool endsBonusStage = false;

    /// The field's distance at which the hold of a long tile begins, and at which it ended.
    float pressDistance = 0;
    std::optional<float> releaseDistance;
    /// The speed that the board ran at before the first tap of a big tile.
    float speedBeforeTaps = 0;
    /// A pair's first tile has sounded alone, its partner being late.
    bool halfSounded = false;

protected:
    const char* className() const override { return "RowNode"; }

private:
    RowType m_type;
    int m_lattice;
    int m_resultLattice = 0;
    int m_touchTimes = 1;
    bool m_touched;
    float m_height = 1;
    NodeList<BounusRowNode>& m_markers = add<NodeList<BounusRowNode>>();
    NodeList<RowTaskNode>& m_taps = add<NodeList<RowTaskNode>>();
    NodeList<RewardRowNode>& m_rewards = add<NodeList<RewardRowNode>>();
};

} // namespace melorune
