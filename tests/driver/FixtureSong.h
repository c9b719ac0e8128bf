#pragma once

#include <string>
#include <vector>

namespace melorune {

class Driver;

/// A song made up for a test. It replaces the songbook, as level 1 and as the beginners' hall.
struct FixtureSong {
    static constexpr int kLevel = 1;

    /// One beat is one row. The grades need 1, 2, 3, 6, 9 and 12 sections.
    struct Section {
        std::string melody;
        std::string accompaniment{};
        int bpm = 180;
    };

    std::vector<Section> sections;
    int bonusRows = 0;
    int bonusCoins = 0;
    /// They come at the first chance.
    int chests = 0;
    float hallAcceleration = 0;

    /// A melody of that many normal tiles.
    static std::string plainTiles(int count);

    /// Call it before the game starts.
    void install(Driver& driver) const;
};

} // namespace melorune
