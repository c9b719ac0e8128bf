#pragma once

#include "ui/UIDialog.h"
#include "ui/screens/home/TabPage.h"

namespace melorune {

/// The hall page: a card for each challenge and, while there is one to watch, a video.
class UIHall : public TabPage {
public:
    bool init() override;

private:
    void Refresh();
    void _updateVideo();
    static bool hasVideo();
};

/// Recommends a hall challenge that has just opened.
class UIRecomend : public UIDialog {
public:
    bool init() override;
    /// Takes a `CHallInfo`.
    void Notify(Payload record) override;

private:
    void searchName();
    void showWorldBest(int hallId);
};

} // namespace melorune
