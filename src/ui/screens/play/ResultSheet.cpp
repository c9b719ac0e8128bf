/*
 * Takes in the outcome of a run and times how its grade and new-best badge appear. Notify stores
 * the record, with its grade brought into range, before it calls showResult, so a derived page can
 * rely on result() there. The delays count from the moment the showing method is called.
 */
#include "ui/screens/play/ResultSheet.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Particles.h"

#include <array>

namespace melorune {
namespace {

constexpr std::array kMarkDelays{0.5166667f, 0.8666667f, 1.0666667f};
// By the number of stars or crowns.
constexpr std::array kBestIconDelays{0.01f, 1.0f, 1.4f, 1.85f};
constexpr engine::Vec2 kBestIconOffset{40, -80};

} // namespace

void ResultSheet::Notify(Payload record) {
    if (const auto* const result = record.as<CLevelRecord>()) {
        m_result = *result;
        // The delay tables are indexed by what follows from this grade, and `at` would throw for
        // one beyond the range.
        m_result.runGrade = std::clamp(m_result.runGrade, 0, kHighestGrade);
        showNumber("exp_num", m_result.expGained);
        showNumber("reward_num", m_result.goldGained);
        showResult();
    }
}

int ResultSheet::gradeMarks() const {
    // With three star grades, grade 2 gives 2 stars and grade 5 gives 2 crowns.
    return m_result.runGrade > kStarGrades ? m_result.runGrade - kStarGrades : m_result.runGrade;
}

float ResultSheet::markDelay(int place) {
    return kMarkDelays.at(place - 1);
}

void ResultSheet::showGrade() {
    const bool crowned = m_result.runGrade > kStarGrades;
    node("Panel_starbg").setVisible(!crowned);
    node("Panel_crownbg").setVisible(crowned);
    for (int place = 1; place <= gradeMarks(); ++place) {
        after(markDelay(place), [this, name = (crowned ? "crown_" : "star_") + std::to_string(place)] {
            timelineOf(name).play();
            node<engine::Particles>(node(name), "sparks").restart();
        });
    }
}

float ResultSheet::bestIconDelay() const {
    // Indexed by the number of marks: two give 1.4 s, well after the second arrives at about 0.87
    // s, and none gives 0.01 s.
    return kBestIconDelays.at(gradeMarks());
}

void ResultSheet::showBestIcon(float delay, const char* sound) {
    const engine::Label& score = label("score");
    // Measured now and not after the delay, so the score must already have its final text.
    node("bestIconNode").setPosition(score.position() + score.textBox().size().center() + kBestIconOffset);
    after(delay, [this, sound] {
        timelineOf("bestIconNode").play();
        if (sound) {
            engine::audio().playEffect(sound);
        }
    });
}

} // namespace melorune
