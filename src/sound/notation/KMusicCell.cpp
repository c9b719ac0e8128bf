/*
 * Turns one cell of note text into members, joints and a length, and later sounds it by the clock.
 * Parse fills a fresh cell; SetStartTime places it and the cells attached to it; Play then
 * advances the clocks until each is due, and doPlay picks how the members are spread. Spread
 * styles sound their first step at once and leave the others to scheduler timers kept in m_steps.
 * The step length in m_stepInterval doubles as the duration given to the notes.
 */
#include "sound/notation/KMusicCell.h"

#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <array>
#include <utility>

namespace melorune {
namespace {

constexpr std::string_view kJointCharacters = ".@~&^$%!";
/// In the order of the characters above.
constexpr std::array kJointStyles{
    PlayStyle::Chord, PlayStyle::Arpeggio, PlayStyle::Legato,           PlayStyle::Tremolo,
    PlayStyle::Trill, PlayStyle::Echo,     PlayStyle::LongAppoggiatura, PlayStyle::ShortAppoggiatura};

constexpr double kTremoloSeconds = 0.08;
/// A tremolo goes to and fro between two notes; with any other number it is silent.
constexpr std::size_t kTremoloNotes = 2;
/// The shares of a cell's duration over which its members are spread.
constexpr double kArpeggioShare = 0.1;
constexpr double kLongAppoggiaturaShare = 0.3;
constexpr double kShortAppoggiaturaShare = 0.15;

bool isParenthesised(std::string_view text) {
    return text.starts_with('(') && text.ends_with(')');
}

std::string_view restLettersOf(std::string_view text) {
    return {text.begin(), std::ranges::find(text, 0, restLetterUnits)};
}

/// Stops just above the longest string, which is enough to have the cell refused.
int sumUnits(std::string_view letters, int (*unitsOf)(char)) {
    int units = 0;
    for (const char letter : letters) {
        // Clamping on each turn keeps the sum from overflowing, since a letter adds at most 256.
        units = std::min(units + unitsOf(letter), kMaxStringUnits + 1);
    }
    return units;
}

} // namespace

// Only looks ahead, so a true answer does not promise that Parse succeeds. Several members need
// parentheses: "(c1.e1)[L]" is accepted, "c1.e1[L]" is not, as no note name begins with "c1.e1".
bool KMusicCell::IsBeginWith(std::string_view text) {
    if (!restLettersOf(text).empty()) {
        return true;
    }
    if (text.starts_with('!')) {
        text.remove_prefix(1);
    }
    const std::size_t open = text.find('[');
    const std::string_view members = text.substr(0, open);
    return open != std::string_view::npos && (isParenthesised(members) || KMusicSymbol::IsBeginWith(members));
}

int KMusicCell::parseStopMark(std::string_view text) {
    return sumUnits(restLettersOf(text), restLetterUnits);
}

int KMusicCell::parseTime(std::string_view text) {
    return sumUnits(text, lengthLetterUnits);
}

bool KMusicCell::isAllStopMark(std::string_view text) {
    return !text.empty() && restLetterUnits(text.back()) > 0;
}

std::optional<std::string_view> KMusicCell::Parse(std::string_view text) {
    if (const std::string_view rest = restLettersOf(text); !rest.empty()) {
        m_style = PlayStyle::Rest;
        m_length = parseStopMark(rest);
        return text.substr(rest.size());
    }
    const std::size_t open = text.find('[');
    const std::size_t close = text.find(']', open);
    // Without a "[" the search starts at npos and finds nothing, so this check covers both missing
    // brackets.
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view members = text.substr(0, open);
    if (members.starts_with('!')) {
        m_style = PlayStyle::Accent;
        members.remove_prefix(1);
    }
    if (isParenthesised(members)) {
        // An accent stays an accent when parentheses follow; only an unaccented group becomes a
        // chord.
        m_style = m_style == PlayStyle::Single ? PlayStyle::Chord : m_style;
        members = members.substr(1, members.size() - 2);
    }
    if (!parseMultiSym(members)) {
        return std::nullopt;
    }
    // The slice still has its "[", which counts 0 units: "[LM]" gives 16 + 8 = 24, three quarters
    // of a beat.
    m_length = parseTime(text.substr(open, close - open));
    return text.substr(close + 1);
}

bool KMusicCell::parseMultiSym(std::string_view text) {
    do {
        const std::string_view name = text.substr(0, text.find_first_of(kJointCharacters));
        KMusicSymbol& member = m_members.emplace_back();
        if (!member.Parse(name) && !member.parseStopMark(name)) {
            return false;
        }
        text.remove_prefix(name.size());
        if (!text.empty()) {
            const PlayStyle joint = kJointStyles.at(kJointCharacters.find(text.front()));
            m_joints.push_back(joint);
            // The last joint other than "." decides the style, even over an accent. "(c1.e1~g1)"
            // ends as Legato, and its "." still keeps c1 and e1 together.
            m_style = joint == PlayStyle::Chord ? m_style : joint;
            text.remove_prefix(1);
        }
    } while (!text.empty());
    return true;
}

bool KMusicCell::Play(float dt, int bpm) {
    m_tempo = bpm;
    m_elapsed += dt;
    // The due time follows the current tempo: start 32 and delay 16 at 120 bpm fall due after 0.5
    // * 48 / 32 = 0.75 s. A tempo of 0 makes the cell due at once.
    if (!m_played && m_elapsed >= secondsOf(m_startTime + m_delay, bpm)) {
        doPlay();
        m_played = true;
    }
    // Attached cells share the start time, so their clocks run while this cell is still waiting.
    bool allPlayed = m_played;
    for (const auto& cell : m_attached) {
        // The call must stand first, or && would skip the clocks of the cells after one that still
        // waits.
        allPlayed = cell->Play(dt, bpm) && allPlayed;
    }
    return allPlayed;
}

void KMusicCell::doPlay() {
    const double seconds = secondsOf(m_length, m_tempo);
    const int styleJoints = static_cast<int>(std::ranges::count(m_joints, m_style));
    const int laterMembers = static_cast<int>(m_members.size()) - 1;
    switch (m_style) {
    case PlayStyle::Rest:
        break;
    case PlayStyle::Single:
    case PlayStyle::Chord:
    case PlayStyle::Accent:
        m_stepInterval = static_cast<float>(seconds);
        std::ranges::for_each(m_members, [this](const KMusicSymbol& member) { sound(member); });
        break;
    case PlayStyle::Legato:
    case PlayStyle::Echo:
        // Each joint of the style adds a step, and the steps share the duration evenly:
        // "(c1~e1~g1)[K]" at 60 bpm sounds a note every 1/3 s.
        startSteps(&KMusicCell::stepMembers, seconds / (styleJoints + 1), styleJoints);
        break;
    case PlayStyle::Arpeggio:
        startSteps(&KMusicCell::stepMembers, seconds * kArpeggioShare / std::max(styleJoints - 1, 1),
                   styleJoints);
        break;
    case PlayStyle::LongAppoggiatura:
    case PlayStyle::ShortAppoggiatura: {
        const double share =
            m_style == PlayStyle::LongAppoggiatura ? kLongAppoggiaturaShare : kShortAppoggiaturaShare;
        // "(c1%e1)[K]" at 60 bpm sounds e1 after 0.3 s. Chorded members share a step, so the last
        // steps may find nothing left to sound.
        startSteps(&KMusicCell::stepMembers, seconds * share / std::max(laterMembers, 1), laterMembers);
        break;
    }
    case PlayStyle::Tremolo:
    case PlayStyle::Trill:
        // One second gives 12 later steps of 0.08 s; the lower limit of 1 lets both notes be heard
        // in a very short cell.
        startSteps(&KMusicCell::stepTremolo, kTremoloSeconds,
                   std::max(static_cast<int>(seconds / kTremoloSeconds), 1));
        break;
    }
}

void KMusicCell::startSteps(Step step, double interval, int laterSteps) {
    m_stepInterval = static_cast<float>(interval);
    std::size_t next = 0;
    (this->*step)(next);
    if (laterSteps > 0) {
        // List iterators survive the insertion and removal of other entries, so each callback can
        // hold the one of its own timer and erase it when done.
        const auto timer = m_steps.emplace(m_steps.end());
        *timer = engine::scheduler().every(m_stepInterval, [this, step, laterSteps, next, timer]() mutable {
            (this->*step)(next);
            if (--laterSteps == 0) {
                m_steps.erase(timer);
            }
        });
    }
}

void KMusicCell::stepMembers(std::size_t& next) const {
    // Sounds members up to the first joint that is not a chord. The check against m_joints is
    // needed for the last member, which need not have a joint after it.
    for (bool joined = true; joined && next < m_members.size(); ++next) {
        sound(m_members[next]);
        joined = next < m_joints.size() && m_joints[next] == PlayStyle::Chord;
    }
}

void KMusicCell::stepTremolo(std::size_t& next) const {
    if (m_members.size() == kTremoloNotes) {
        sound(m_members[next++ % kTremoloNotes]);
    }
}

void KMusicCell::sound(const KMusicSymbol& member) const {
    member.SimplePlay(m_gain, m_volume, m_stepInterval);
}

void KMusicCell::Reset() {
    m_played = false;
    m_elapsed = 0.0;
    m_stepInterval = 0.0f;
    for (const auto& cell : m_attached) {
        cell->Reset();
    }
}

void KMusicCell::AttatchLowCells(std::shared_ptr<KMusicCell> cell, int delay) {
    // The attached cell keeps its own start time until SetStartTime is called on this one, so
    // attach first and place afterwards.
    cell->m_delay = delay;
    cell->m_accompanyDelay = delay;
    m_attached.push_back(std::move(cell));
}

MusicCells KMusicCell::detachLowCells() {
    for (const auto& cell : m_attached) {
        cell->m_delay = 0;
    }
    return std::exchange(m_attached, {});
}

bool KMusicCell::IsStopCells() const {
    return m_style == PlayStyle::Rest && std::ranges::all_of(m_attached, &KMusicCell::IsStopCells);
}

void KMusicCell::SetStartTime(int units) {
    m_startTime = units;
    for (const auto& cell : m_attached) {
        cell->SetStartTime(units);
    }
}

// Attached cells are left out, since they sound alongside the cell that carries them.
int totalLength(const MusicCells& cells) {
    int units = 0;
    for (const auto& cell : cells) {
        units += cell->length();
    }
    return units;
}

} // namespace melorune
