#pragma once

#include "analytics/records/CBattleArchive.h"
#include "services/plugins/Diamond_SouceFrom.h"
#include "ui/RewardVideo.h"
#include "ui/UIDialog.h"

namespace melorune {

/// Offers, for a few seconds after a death, to go on for diamonds. However it closes, it tells the board
/// whether the run goes on.
class UIRelive : public UIDialog {
public:
    bool init() override;
    /// Takes a `TopBarInfo`.
    void Notify(Payload record) override;
    void popFromUIStack(bool& /*allow*/, bool fromBackKey) override {
        m_exitOnClose = m_exitOnClose || fromBackKey;
    }

    /// Continues the run for a video that was watched to its end.
    void cbackAdvVideo(bool watched);

protected:
    void onExit() override;

private:
    void offerFreeDiamonds();
    void setData();
    void timeDown();
    void stopCountdown();

    void payToContinue();
    void giveUp();
    void visitStore(Diamond_SouceFrom from, PlayAction action);
    void keepPlaying();
    void endRun();
    static void report(PlayAction action);

    RewardVideo m_video{CAdPlugin::eVideoPoint::FreeDiamonds, AdScene::ContinueOffer};
    int m_secondsLeft = 0;
    int m_price = 0;
    bool m_exitOnClose = false;
};

} // namespace melorune
