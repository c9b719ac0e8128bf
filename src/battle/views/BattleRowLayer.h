#pragma once

#include "battle/model/RowNode.h"
#include "battle/views/BattleLayer.h"
#include "battle/views/RowDecorations.h"

#include <array>

namespace engine {
class Label;
class NineSlice;
class Sprite;
} // namespace engine

namespace melorune {

class RewardLayer;

/// The view of one row. It is bound to row after row of its kind, so it builds its pieces once and redraws
/// all of them every frame. This base shows the rewards and a wrong tap, which is all that a rest needs.
class BattleRowLayer : public BattleLayer {
public:
    explicit BattleRowLayer(RowType kind);

    RowType kind() const { return m_kind; }
    RowNode& row() const { return *m_row; }
    void bindBattleNode(RowNode& row);
    void updateDisplay(float gameTime) override;

    /// Blinks the cell of a wrong tap or, for column 0, the tiles that were missed.
    void deadWink(int column, float seconds);
    /// Places what lies outside the view, once the view itself is in place.
    virtual void setSpritePos();

    /// The colour of a tall tile: green, cyan or blue by its height, turning grey as it is held.
    engine::Color getRightColor() const;
    /// Shades every other cell of the row: the odd columns stay full when `odd`, else the even ones.
    void setupBlockOpaOdd(bool odd);

    // The board may keep the pieces of all its rows and lend them to the views in turn.

    /// Shows the row's rewards on tiles taken from the pool, in place of the view's own.
    void setRewards(std::vector<engine::Ref<engine::Sprite>>& pool);
    /// Gives those tiles back to the pool, and keeps no reward views.
    void clearRewards(std::vector<engine::Ref<engine::Sprite>>& pool);
    /// Shown over the start tile until it is tapped.
    void setStartLabel(engine::Label* label) { m_startLabel = label; }
    std::vector<LentPiece>& decorations() { return m_decorations; }

protected:
    /// Called when the view is given another row.
    virtual void resetLayer() {}
    virtual void updateTiles(float /*gameTime*/) {}

    /// The parent of whatever a subclass draws.
    engine::Node& tiles() const { return *m_tiles; }

    /// Stretches a picture over the row's height in the given columns, which lie side by side.
    void place(engine::NineSlice& tile, std::string_view picture, int lattice) const;
    /// The picture of an ink tile that is at rest or, given its tap, on its way out.
    static std::string_view pressFrame(const RowTaskNode* tap, float gameTime);

private:
    static constexpr std::size_t kMostRewards = 3;

    std::array<engine::Sprite*, kColumns> addCells();

    RowType m_kind;
    std::shared_ptr<RowNode> m_row;
    float m_displayTime = 0;
    /// White cells behind the columns, each in a holder of its own, which nothing shows.
    std::array<engine::Sprite*, kColumns> m_cells;
    engine::Node* m_tiles;
    engine::NineSlice* m_missMark;
    std::vector<RewardLayer*> m_rewards;
    engine::Label* m_startLabel = nullptr;
    std::vector<LentPiece> m_decorations;
};

} // namespace melorune
