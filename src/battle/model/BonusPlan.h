#pragma once

#include <vector>

namespace melorune {

/// Spreads `rewards` over the `rows` of a bonus stage at random: one to three on each, and where possible
/// not the same number twice running. Rewards that the rows cannot carry are left out.
std::vector<int> buildBounusStage(int rows, int rewards);

} // namespace melorune
