#pragma once

#include "battle/model/BattleSong.h"

namespace melorune {

/// Makes the rows of a run, one after the other: the song's blocks in random columns, with a chest beside a
/// tile now and then, and the reward rows of the bonus stage.
class RowGenerator {
public:
    struct Rules {
        /// Whether the song goes on after its first pass. Without it empty rows follow, until the bonus stage
        /// begins.
        bool looping = false;
        std::vector<int> bonusPlan; ///< The rewards on each row of the bonus stage.
        float chestChance = 0;
        int chests = 0;
    };

    RowGenerator() = default;
    RowGenerator(const BattleSong& song, Rules rules) : m_song(&song), m_rules(std::move(rules)) {}

    static std::shared_ptr<RowNode> emptyRow();
    static std::shared_ptr<RowNode> startRow();
    /// Chests come only once the player has left the first pass.
    std::shared_ptr<RowNode> nextRow(bool chestsAllowed);

    /// Where the next song row comes from; none once the song is over and does not loop.
    std::optional<SongPlace> getBlockByCurIndex() const;
    /// The rewards on that row of the bonus stage, or -1 past its end.
    int getRewardNumByIndex(std::size_t index) const;
    std::size_t getRewardLength() const { return m_rules.bonusPlan.size(); }

    bool isLooping() const { return m_rules.looping; }
    bool inBonusStage() const { return m_inBonusStage; }
    void beginBonusStage() { m_inBonusStage = true; }
    void endBonusStage();

private:
    std::shared_ptr<RowNode> songRow(const SongPlace& place);
    std::shared_ptr<RowNode> bonusRow();
    int nextColumn() const;
    static bool takesChest(const RowNode& row);
    bool checkNeedChest() const;
    bool putChest(RowNode& row, int previousLattice);
    static void addRewardsByNum(RowNode& row, int count);

    const BattleSong* m_song = nullptr;
    Rules m_rules;
    int m_blockCounter = 0;
    /// The columns of the last row made, by any generator of the process: a new run's first tile keeps clear
    /// of the last run's last, and the first run's of the leftmost column.
    static inline int s_previousLattice = columnBit(0);

    bool m_inBonusStage = false;
    std::size_t m_bonusRowIndex = 0;

    /// Once in a run a chest may be held back, and then comes as a life.
    enum class LifeChest { Possible, Pending, Placed };
    LifeChest m_lifeChest = LifeChest::Possible;
    int m_chestCooldown = 0; ///< Rows that get no chest, the current one included.
};

} // namespace melorune
