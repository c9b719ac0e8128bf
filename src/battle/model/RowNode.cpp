/*
 * Sets up a row and folds its rewards into column masks, either all of them or only those still
 * uncollected.
 */
#include "battle/model/RowNode.h"

#include "engine/io/Text.h"

namespace melorune {

// A rest starts out touched, having nothing to tap; a later setType leaves that flag alone.
RowNode::RowNode(int lattice, RowType type)
    : m_type(type), m_lattice(lattice), m_touched(type == RowType::Rest) {}

std::string RowNode::getName() const {
    return engine::format("MusicCell: %d", place ? place->index : -1);
}

int RowNode::rewardLattice() const {
    int lattice = 0;
    for (const RewardRowNode& reward : m_rewards) {
        lattice |= reward.column;
    }
    return lattice;
}

int RowNode::uncollectedRewardLattice() const {
    int lattice = 0;
    for (const RewardRowNode& reward : m_rewards) {
        lattice |= reward.collectTime ? 0 : reward.column;
    }
    return lattice;
}

} // namespace melorune
