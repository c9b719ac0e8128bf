#pragma once

namespace melorune {

class Driver;

/// Reads the board and plays it by real touches. A failure is told through `Driver::fail`.
class PerfectPlayer {
public:
    explicit PerfectPlayer(Driver& driver) : m_driver(driver) {}

    /// Waits for the board, then plays the next tiles without a fault. The start tile is not counted.
    bool play(int tiles);

    /// Taps an empty cell in the row of the next tile.
    bool tapWrong();

private:
    Driver& m_driver;
};

} // namespace melorune
