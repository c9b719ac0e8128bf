#pragma once

#include "ui/RewardVideo.h"
#include "ui/UIDialog.h"

namespace melorune {

/// Says that the first purchase counts double, and leads to the diamond store.
class UIFirstCharge : public UIDialog {
public:
    bool init() override;
};

/// Celebrates a doubled first purchase, which the store has already credited, and closes itself.
class UIGainDiamond : public UIDialog {
public:
    bool init() override { return openLayout("Node_firstcharge_bigdiamond.csb"); }
    /// Takes the diamonds as an `int`.
    void Notify(Payload record) override;

private:
    void celebrate();
};

/// Shows the diamonds that a video has paid, and offers the next video.
class UIMoreDiamond : public UIDialog {
public:
    static constexpr eUI kId = eUI::MoreDiamond;

    UIMoreDiamond();

    bool init() override;
    /// The balance to count up from.
    void setCurDiamond(int diamonds) { showNumber("Text_4", diamonds); }

protected:
    void onExit() override { payOwedDiamonds(); }

private:
    void showEarnings();
    void _onVideoOver(bool watched);
    void payOwedDiamonds();
    void tellOpener() const;

    UIMoreDiamondReportHelper::Origin m_origin;
    RewardVideo m_video;
    int m_owedDiamonds = 0; ///< From the end of a video until its animation has shown them.
};

/// Gives a diamond for coming back, and then offers a video.
class UISignReverd : public UIDialog {
public:
    bool init() override;

private:
    void claim();
};

} // namespace melorune
