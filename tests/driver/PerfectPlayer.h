#pragma once

#include "engine/scene/Geometry.h"

#include <memory>

namespace melorune {

class Driver;
class RowNode;

/// Reads the board and plays it by real touches. A failure is told through `Driver::fail`.
class PerfectPlayer {
public:
    explicit PerfectPlayer(Driver& driver) : m_driver(driver) {}

    /// Waits for the board, then plays the next tiles without a fault and picks up the rewards on the way.
    /// The start tile is not counted.
    bool play(int tiles);

    /// Taps an empty cell in the row of the next tile.
    bool tapWrong();

    /// The point of the screen that lies in that column, a little above the row's lower edge.
    static engine::Vec2 pointOn(const RowNode& row, int column);

private:
    bool begin();
    /// Null when it does not come.
    std::shared_ptr<RowNode> awaitTile();
    bool playTile(const RowNode& row);

    Driver& m_driver;
};

} // namespace melorune
