#pragma once

#include "ui/UIDialog.h"

namespace melorune {

/// Holds a run until the player resumes it, or quits it unsettled.
class UIPause : public UIDialog {
public:
    bool init() override;
    /// Takes a `bool`: whether the run is a hall challenge.
    void Notify(Payload record) override;
    void popFromUIStack(bool& allow, bool fromBackKey) override { allow = !fromBackKey; }

private:
    void fadeOutLogic();

    bool m_isHallRun = false;
};

} // namespace melorune
