#pragma once

#include "ui/UIDialog.h"

namespace melorune {

/// Asks whether to quit the game.
class UIExitGame : public UIDialog {
public:
    bool init() override;
};

/// Asks whether to switch the tone, which takes a restart.
class UIConfirm : public UIDialog {
public:
    bool init() override;
    /// The back key counts as keeping the tone, but only the buttons close the dialog.
    void popFromUIStack(bool& allow, bool fromBackKey) override;

private:
    void searchName();
    void confirm();
    static int getTone();
    /// Flips the mixing switch.
    static void setTone();
};

/// Says that a purchase failed.
class UIFailToPay : public UIDialog {
public:
    /// Why no diamonds came. A store that never answered may still charge, and then pays them later.
    enum class Reason { Refused, Unanswered };

    bool init() override;
    void Notify(Payload record) override;
};

/// Asks for a five-star rating.
class UINeedRate : public UIDialog {
public:
    bool init() override;

private:
    void bindAnswer(std::string_view buttonName, void (*answer)());
    static void rate();
    static void postpone();
};

/// Congratulates on a first place in the world, and offers to claim the prize by mail.
class UIEmailAward : public UIDialog {
public:
    bool init() override;
};

} // namespace melorune
