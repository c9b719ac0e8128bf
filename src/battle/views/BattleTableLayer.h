#pragma once

#include "battle/views/BattleRowLayer.h"
#include "battle/views/BoardTouches.h"

namespace melorune {

/// The scrolling table on the screen. It takes the player's touches, shows a death, and decides whether a
/// continue is offered.
class BattleTableLayer : public BattleLayer {
public:
    struct Cell {
        engine::Vec2 corner; ///< Bottom left, on the screen.
        RowType type = RowType::None;
    };

    void updateDisplay(float gameTime) override;
    void displayDead();

    /// Ends the run and settles it.
    static void jumpOut();

    /// The cells of which one is to be tapped next. A big tile counts as its bottom left cell.
    std::vector<Cell> getPosTypeData() const;

    /// Builds a stock of pieces that the board can lend its row views, in place of their own.
    RowDecorations& initTexture();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void matchViewsToRows();
    BattleRowLayer* viewOf(const RowNode* row) const;
    static void showRelive();

    std::vector<engine::Ref<BattleRowLayer>> m_views; ///< The bottom row first.
    std::optional<BoardTouches> m_touches;
    std::unique_ptr<RowDecorations> m_decorations;
    float m_displayTime = 0;
};

} // namespace melorune
