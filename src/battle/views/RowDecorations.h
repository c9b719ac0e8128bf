#pragma once

#include "engine/scene/Node.h"

#include <array>
#include <vector>

namespace melorune {

class BattleRowLayer;

/// The pieces that a board can keep for all its rows at once.
enum class Decoration {
    BlackTile, ///< One cell.
    LongBody,
    LongHead,
    TileLight,
    Light,
    Dot,
    FinishMark,
    WideSpark,
    NarrowSpark,
    Glow,
    BigTile, ///< Two cells wide and two high.
    Label,   ///< Made for the row it is lent to, and thrown away after.
};

/// A piece that a row view holds for the board.
struct LentPiece {
    Decoration kind;
    engine::Ref<engine::Node> node;
};

/// The board's stock of row pieces: it lends a view what its kind of row needs, and takes it back when the
/// row leaves. The pieces stay where the board put them, hidden until a view shows them.
class RowDecorations {
public:
    /// Builds the pieces under `board`.
    explicit RowDecorations(engine::Node& board);

    void setupRow(BattleRowLayer& view);
    void removeRow(BattleRowLayer& view);
    /// Resets a black tile and puts it back.
    void pushBackBlackTile(engine::Ref<engine::Node> tile);

    /// How many pieces of that kind are left to lend.
    std::size_t available(Decoration piece) const { return poolOf(piece).size(); }
    /// Where the notes of accompanied rows go.
    engine::Node& notes() const { return *m_notes; }

private:
    static constexpr std::size_t kPooledKinds = static_cast<std::size_t>(Decoration::Label);

    std::vector<engine::Ref<engine::Node>>& poolOf(Decoration piece) {
        return m_pools[static_cast<std::size_t>(piece)];
    }
    const std::vector<engine::Ref<engine::Node>>& poolOf(Decoration piece) const {
        return m_pools[static_cast<std::size_t>(piece)];
    }
    void lend(BattleRowLayer& view, Decoration piece);
    void lendLabel(BattleRowLayer& view, std::string_view text, float fontSize, engine::Color color);

    engine::Node& m_board;
    engine::Node* m_notes;
    std::array<std::vector<engine::Ref<engine::Node>>, kPooledKinds> m_pools;
};

} // namespace melorune
