#pragma once

#include "data/player/CLevelRecord.h"
#include "ui/UIDialog.h"

namespace melorune {

/// What every page that shows the end of a run has: the result, its grade, its rewards and a new-best badge.
class ResultSheet : public UIDialog {
public:
    /// Takes a `CLevelRecord` with the run's outcome.
    void Notify(Payload record) override;

    const CLevelRecord& result() const { return m_result; }

protected:
    virtual void showResult() = 0;

    /// How many stars, or else crowns, the run has earned.
    int gradeMarks() const;
    /// Seconds after the page's opening at which the star or crown at that place, from 1, arrives.
    static float markDelay(int place);
    /// Lets the stars or crowns arrive one after another.
    void showGrade();

    /// Pins the badge beside the score after `delay` seconds, with its sound if there is one.
    void showBestIcon(float delay, const char* sound = nullptr);
    /// Seconds until the grade has been shown.
    float bestIconDelay() const;

private:
    CLevelRecord m_result;
};

} // namespace melorune
