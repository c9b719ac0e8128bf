#pragma once

#include "engine/scene/Node.h"

namespace melorune {

/// A view of a part of the run's model.
class BattleLayer : public engine::Node {
public:
    /// Draws itself anew from the model.
    virtual void updateDisplay(float /*gameTime*/) {}
};

/// One column by one row of the board, in design units.
engine::Size cellSize();

/// The middle of the leftmost column of a lattice.
float columnCentre(int lattice);

inline constexpr std::string_view kBoardFont = "fonts/Futura condensed.ttf";

/// The board's texts and trims are sized for a screen 640 units wide; they grow and shrink with it.
float boardScale();
/// No label on the board is wider than a column.
float widestBoardLabel();

} // namespace melorune
