/*
 * Turns the song into rows, one for each call of nextRow. During the bonus stage rows come from
 * the reward plan; otherwise the block counter picks the next block, songRow builds its tile, and
 * putChest may then move that tile to make room for a reward. s_previousLattice carries the
 * columns last used from row to row and steers the random choice. The song is held by pointer, so
 * it must outlive the generator.
 */
#include "battle/model/RowGenerator.h"

#include "engine/io/Random.h"

#include <algorithm>

namespace melorune {
namespace {

constexpr float kBigTileHeight = 2;
constexpr double kTallestNormalTile = 1.1;

/// No chest comes within this many blocks of a big or double tile.
constexpr int kChestClearance = 4;
constexpr int kChestCooldownRows = 5;
constexpr float kCoinChestShare = 0.95f;

// Expects one column or one pair. The pairs interleave, so the answer shares no column with the
// input: 0b0100 gives 0b1010.
int pairAwayFrom(int lattice) {
    return (lattice & kLeftPair) != 0 ? kRightPair : kLeftPair;
}

int eitherColumnOf(int pair) {
    const int left = pair == kLeftPair ? columnBit(0) : columnBit(1);
    return engine::random().below(2) == 0 ? left : pair - left;
}

RowType typeOf(const KMusicBlock& block, float height) {
    if (BattleSong::isRest(block)) {
        return RowType::Rest;
    }
    if (!block.mark()) {
        return height > kTallestNormalTile ? RowType::Long : RowType::Normal;
    }
    switch (*block.mark()) {
    case MarkKind::Big:
        return RowType::Big;
    case MarkKind::Heavy:
        return RowType::Heavy;
    case MarkKind::Double:
        return RowType::Double;
    case MarkKind::Accompanied:
        return RowType::Accompany;
    default:
        return RowType::Normal;
    }
}

} // namespace

std::shared_ptr<RowNode> RowGenerator::emptyRow() {
    return std::make_shared<RowNode>(kAllColumns, RowType::Rest);
}

std::shared_ptr<RowNode> RowGenerator::startRow() {
    return std::make_shared<RowNode>(columnBit(engine::random().below(kColumns - 1)), RowType::Normal);
}

void RowGenerator::endBonusStage() {
    // The block counter stands still during the bonus stage, so with looping on the song resumes
    // at the block after the last one made.
    m_inBonusStage = false;
    m_rules.looping = true;
}

std::shared_ptr<RowNode> RowGenerator::nextRow(bool chestsAllowed) {
    if (m_inBonusStage) {
        return bonusRow();
    }
    const std::optional<SongPlace> place = getBlockByCurIndex();
    if (!place) {
        return emptyRow();
    }
    ++m_blockCounter;
    // Kept before songRow overwrites it: putChest places tile and chest clear of the row before,
    // not of this one.
    const int previousLattice = s_previousLattice;
    auto row = songRow(*place);
    // putChest comes last because it draws random numbers and changes the chest state, which must
    // not happen for a row that cannot take one.
    if (chestsAllowed && m_chestCooldown == 0 && takesChest(*row) && checkNeedChest() &&
        putChest(*row, previousLattice)) {
        s_previousLattice = row->getLattice() | row->rewardLattice();
    }
    // A cooldown of 5 set for this row drops to 4 at once, so the next 4 song rows get no chest.
    m_chestCooldown = std::max(m_chestCooldown - 1, 0);
    return row;
}

std::optional<SongPlace> RowGenerator::getBlockByCurIndex() const {
    if (!m_rules.looping && m_blockCounter >= m_song->blockCount()) {
        return std::nullopt;
    }
    return m_song->placeOf(m_blockCounter);
}

int RowGenerator::getRewardNumByIndex(std::size_t index) const {
    return index < m_rules.bonusPlan.size() ? m_rules.bonusPlan[index] : -1;
}

int RowGenerator::nextColumn() const {
    if (s_previousLattice == kLeftPair || s_previousLattice == kRightPair) {
        return eitherColumnOf(pairAwayFrom(s_previousLattice));
    }
    const int column = columnBit(engine::random().below(kColumns - 1));
    // Skips the previous column without a second draw: after 0b0010 the draws 1, 2 and 4 become 1,
    // 4 and 8.
    return column < s_previousLattice ? column : column << 1;
}

std::shared_ptr<RowNode> RowGenerator::songRow(const SongPlace& place) {
    const KMusicBlock& block = *place.block;
    const float unitsPerRow = m_song->section(place.section).baseBeats * BattleSong::kUnitsPerBeat;
    const float length = static_cast<float>(block.GetBlockTime()) / unitsPerRow;

    auto row = std::make_shared<RowNode>(nextColumn(), typeOf(block, length));
    row->place = place;
    if (row->isPair()) {
        row->setLattice(pairAwayFrom(s_previousLattice));
    }
    // Recorded before rests and big tiles get their wider lattice, so that it stays one column or
    // one pair, as nextColumn and pairAwayFrom need.
    s_previousLattice = row->getLattice();

    if (!block.mark() || row->isLong() || row->getType() == RowType::Heavy) {
        row->setHeight(length);
    }
    if (row->getType() == RowType::Rest) {
        row->setLattice(kAllColumns);
    } else if (row->getType() == RowType::Big) {
        row->setLattice(kMiddleColumns);
        row->setHeight(kBigTileHeight);
        row->setTouchTimes(block.GetCellCount());
    } else if (row->getType() == RowType::Accompany) {
        int previousDelay = 0;
        for (const int delay : block.GetAccompanyDelayTimes()) {
            // Offsets count from the marker before: at 64 units a row, delays of 32 and 96 give
            // 0.5 and 1.
            row->add_bounus(static_cast<float>(delay - previousDelay) / unitsPerRow);
            previousDelay = delay;
        }
    }
    return row;
}

bool RowGenerator::takesChest(const RowNode& row) {
    // A chest takes the place of a tile's neighbour: a pair would be left with one tile, done in one tap.
    return row.getType() != RowType::Rest && !row.isPair();
}

bool RowGenerator::checkNeedChest() const {
    for (int block = std::max(m_blockCounter - kChestClearance, 1); block <= m_blockCounter + kChestClearance;
         ++block) {
        const auto mark = m_song->getBlockByIndex(block).mark();
        if (mark == MarkKind::Big || mark == MarkKind::Double) {
            return false;
        }
    }
    return true;
}

bool RowGenerator::putChest(RowNode& row, int previousLattice) {
    const bool asLife = m_lifeChest == LifeChest::Pending;
    if (m_rules.chests <= 0 || (engine::random().real() >= m_rules.chestChance && !asLife)) {
        return false;
    }
    // Holding a chest back leaves this row bare and uses up no chest; the next row that may take
    // one gets it as a life, whatever chestChance says.
    if (m_lifeChest == LifeChest::Possible && engine::random().real() >= kCoinChestShare) {
        m_lifeChest = LifeChest::Pending;
        m_chestCooldown = kChestCooldownRows;
        return false;
    }
    if (asLife) {
        m_lifeChest = LifeChest::Placed;
        m_chestCooldown = kChestCooldownRows;
    }
    const int pair = pairAwayFrom(previousLattice);
    row.setLattice(eitherColumnOf(pair));
    row.add_reward(pair - row.getLattice(), asLife ? PickUp::Life : PickUp::Coin);
    --m_rules.chests;
    return true;
}

std::shared_ptr<RowNode> RowGenerator::bonusRow() {
    auto row = std::make_shared<RowNode>(0, RowType::Rest);
    // Past the plan's end the count is -1, which leaves the row empty and the index where it is.
    if (const int rewards = getRewardNumByIndex(m_bonusRowIndex); rewards > 0) {
        addRewardsByNum(*row, rewards);
        row->endsBonusStage = ++m_bonusRowIndex == getRewardLength();
    }
    return row;
}

void RowGenerator::addRewardsByNum(RowNode& row, int count) {
    const int single = columnBit(engine::random().below(kColumns));
    // With single at 0b0100, one reward lies there, two lie on 0b1010 and three on 0b1011.
    const int lattice = count == 1 ? single : count == 2 ? pairAwayFrom(single) : kAllColumns - single;
    for (int index = 0; index < kColumns; ++index) {
        if ((lattice & columnBit(index)) != 0) {
            row.add_reward(columnBit(index), PickUp::Coin);
        }
    }
}

} // namespace melorune
