#pragma once

#include <string>
#include <vector>

namespace melorune {

/// What the world-rank server knows of one hall.
struct RankModle {
    int players = 0;
    int correct = 0;
    /// The hall's id.
    int mode = 0;
    int amount = 0;
    /// The world's best speed, as decimal text.
    std::string first{};
    bool global = false;
    /// The ascending upper speeds of the bands, each a tenth of the players.
    std::vector<float> sections{};
};

} // namespace melorune
