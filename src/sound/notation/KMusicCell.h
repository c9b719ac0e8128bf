#pragma once

#include "engine/scene/Subscription.h"
#include "sound/notation/KMusicSymbol.h"

#include <list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace melorune {

/// How the members of a cell are sounded. A joint between two members has the value of the style it asks for.
enum class PlayStyle {
    Rest = 1,
    Single = 2,
    Chord = 4,                ///< "."
    Arpeggio = 8,             ///< "@"
    Legato = 16,              ///< "~"
    Accent = 32,              ///< A leading "!"; it sounds like a single note or a chord.
    Tremolo = 64,             ///< "&"
    Trill = 128,              ///< "^"; it sounds like a tremolo.
    Echo = 256,               ///< "$"
    LongAppoggiatura = 512,   ///< "%"
    ShortAppoggiatura = 1024, ///< "!"
};

class KMusicCell;

/// Cells are shared by their builder, their block and the player that has them queued.
using MusicCells = std::vector<std::shared_ptr<KMusicCell>>;

/// One timed cell of a note string: a note, a group of notes or a rest. Times are in units of 1/32 beat.
class KMusicCell {
public:
    static bool IsBeginWith(std::string_view text);
    /// The summed units of the rest letters at the front of the text.
    static int parseStopMark(std::string_view text);
    /// The summed units of all length letters in the text.
    static int parseTime(std::string_view text);
    static bool isAllStopMark(std::string_view text);

    /// Reads the cell from the front of the text and answers the text after it.
    std::optional<std::string_view> Parse(std::string_view text);

    /// Advances the cell and sounds it when it falls due. True once it and its attached cells have played.
    bool Play(float dt, int bpm);
    void Reset();

    /// Hangs an accompaniment cell on this one, to sound `delay` after it.
    void AttatchLowCells(std::shared_ptr<KMusicCell> cell, int delay);
    /// Takes the attached cells off this one; each then sounds as soon as it is started itself.
    MusicCells detachLowCells();
    /// Whether this cell and all that hang on it are rests.
    bool IsStopCells() const;

    void SetStartTime(int units);
    void AddAccDelayTime(int units) { m_accompanyDelay += units; }
    void SetBlockID(int id) { m_blockId = id; }
    void setGain(float gain) { m_gain = gain; }
    void setVolume(float volume) { m_volume = volume; }

    const std::vector<KMusicSymbol>& members() const { return m_members; }
    const std::vector<PlayStyle>& joints() const { return m_joints; }
    const MusicCells& attachedCells() const { return m_attached; }
    PlayStyle style() const { return m_style; }
    int length() const { return m_length; }
    int delay() const { return m_delay; }
    /// The offset inside its tile of a cell that belongs to a block's accompaniment.
    int accompanyDelay() const { return m_accompanyDelay; }
    int blockId() const { return m_blockId; }
    float volume() const { return m_volume; }

private:
    /// Sounds the next members of one sounding, from the member at `next`, and moves `next` past them.
    using Step = void (KMusicCell::*)(std::size_t& next) const;

    bool parseMultiSym(std::string_view text);
    void doPlay();
    void startSteps(Step step, double interval, int laterSteps);
    void stepMembers(std::size_t& next) const;
    void stepTremolo(std::size_t& next) const;
    void sound(const KMusicSymbol& member) const;

    std::vector<KMusicSymbol> m_members;
    std::vector<PlayStyle> m_joints;
    MusicCells m_attached;
    PlayStyle m_style = PlayStyle::Single;
    int m_length = 0;
    int m_startTime = 0;
    int m_delay = 0;
    int m_accompanyDelay = 0;
    int m_blockId = 0;
    float m_gain = 1.0f;
    float m_volume = kNoteVolume;

    int m_tempo = 0;
    double m_elapsed = 0.0;
    bool m_played = false;
    float m_stepInterval = 0.0f;
    /// The steps still owed, one timer for each sounding: a cell sounded again lets the earlier finish.
    std::list<engine::Subscription> m_steps;
};

int totalLength(const MusicCells& cells);

} // namespace melorune
