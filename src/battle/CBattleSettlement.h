#pragma once

#include <string>

namespace melorune {

/// Scores a run and settles it.
class CBattleSettlement {
public:
    void SetArena(bool arena);
    void SetBpm(int bpm);
    int score() const;
    int grade() const;
    std::string songName() const;
    int musicId() const;
};

} // namespace melorune
