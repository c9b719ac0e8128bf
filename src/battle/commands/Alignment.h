#pragma once

namespace melorune {

class RowNode;

/// Brings the board to where the player can take it up again, and answers the game time there. A tile in the
/// bottom row comes back into full view; one far up comes down to the second row.
float alignBoard(float time);

/// The lowest row in view whose tap would set the run going again, or null.
const RowNode* rowToResumeAt(float time);

} // namespace melorune
