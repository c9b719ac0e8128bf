#pragma once

#include "data/Property.h"

#include <unordered_map>
#include <vector>

namespace melorune {

/// The stored values of one level record.
struct CBattleResult {
    /// The song id.
    MELORUNE_PROPERTY(int, treasureCode, TreasureCode)
    MELORUNE_PROPERTY(int, score, Score)
    MELORUNE_PROPERTY(int, star, Star)
    MELORUNE_PROPERTY(float, speed, Speed)
    MELORUNE_PROPERTY(int, lock, Lock)
};

/// A second copy of the level records, as "Treasure.json" in the writable folder. The store holds the copy
/// that counts.
class CPlayerTreasure {
public:
    /// Adds whatever can be read of the file.
    void LoadTreasure();
    /// Replaces the file.
    void ArchiveTreasure() const;

    /// Replaces the first result with the same code, or appends.
    void GainTreasure(const CBattleResult& result);
    /// The first result with that code, valid until the next change; or null.
    const CBattleResult* GetTreasure(int code) const;

private:
    void append(const CBattleResult& result);

    std::vector<CBattleResult> m_results;
    std::unordered_map<int, std::size_t> m_firstByCode;
};

} // namespace melorune
