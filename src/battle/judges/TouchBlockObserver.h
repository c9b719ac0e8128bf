#pragma once

#include "battle/judges/TouchObserver.h"

namespace melorune {

struct SongPlace;

/// Judges normal tiles and rewards. For tiles of every kind it also starts and resumes the run, and begins
/// and counts the sections.
class TouchBlockObserver : public TouchObserver {
public:
    void touchCorect(RowNode* row, float time, int column, float ratio) override;
    void touchWrong(RowNode* row, float time, int column, float ratio) override;
    void touchReward(RowNode* row, float time, RewardRowNode* reward) override;

    /// The tempo of a section in a later pass, from the tempo and the beats per row of the one before. The
    /// first pass is number 0.
    static int getNewBPM(int pass, int bpm, float oldBeats, float newBeats);

private:
    static void startRun(float time);
    static void followSections(const SongPlace& place, float time);
    static void beginSection(int section, float time);
};

} // namespace melorune
