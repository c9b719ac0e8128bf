#pragma once

namespace melorune {

/// What a row of the board asks of the player. The last two are no rows: they name pick-ups in operation
/// records. The numbers go into the analytics reports.
enum class RowType {
    None = 0,
    Rest = 1, ///< Nothing to tap: a rest, an empty row or a row of the bonus stage.
    Normal = 2,
    Bomb = 3,
    Mist = 4,
    Long = 5,      ///< Pressed and held.
    Big = 6,       ///< Two columns wide, and tapped once for each note.
    Double = 7,    ///< Two tiles to tap together.
    Heavy = 8,     ///< The same, louder.
    Accompany = 9, ///< A long tile whose accompaniment sounds while it is held.
    RewardCoin = 10,
    RewardLife = 11,
};

inline constexpr int kColumns = 4;
inline constexpr int kVisibleRows = 4;

// A column is named by its bit, counted from the left, and a lattice is the union of a row's columns.
constexpr int columnBit(int index) {
    return 1 << index;
}

inline constexpr int kLeftPair = 0b0101;
inline constexpr int kRightPair = 0b1010;
inline constexpr int kMiddleColumns = 0b0110;
inline constexpr int kAllColumns = 0b1111;

} // namespace melorune
