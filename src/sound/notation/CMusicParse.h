#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace melorune {

/// A cell as the beat parser reads it.
struct CMusicCell {
    enum class Kind { Notes = 0, Rest = 3 };

    std::vector<std::string> names;
    Kind kind = Kind::Notes;
    std::string letters;
    float seconds = 0.0f;
};

/// A simpler reader of note strings: it knows no marks or play styles, and gives durations in seconds.
class CMusicParse {
public:
    void SetBPM(int tempo) { m_tempo = tempo; }

    /// A last piece that no separator closes is dropped.
    std::vector<CMusicCell> Parse(std::string_view text) const;
    float parseBeatTime(std::string_view letters) const;

private:
    static constexpr int kDefaultTempo = 96;

    CMusicCell parseCell(std::string_view piece) const;

    int m_tempo = kDefaultTempo;
};

} // namespace melorune
