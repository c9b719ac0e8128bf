#pragma once

#include "ui/screens/play/ResultPage.h"

namespace melorune {

/// The page that ends every song run, passed or not.
class UISuccess : public ResultPage {
public:
    UISuccess();

    bool init() override;

private:
    void showResult() override;
    void showScore();
    void celebrate();
    void chooseButtons();
    void chooseFollowUp();

    /// Whether the player may go straight on to that level.
    static bool isOpen(int levelId);
    void playNext();
    /// After the board has gone: the next song, or the word that there is none.
    static void delayNextBtnUpdate(int next);
    void reportBackKey(bool fromBackKey) const override;

    void bindShareButtons();
    void buttonLongClickEvent();
    void shareLogic(bool longPress);

    bool m_shareClickSwallowed = false;
};

} // namespace melorune
