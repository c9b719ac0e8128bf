/*
 * Sets up five dialogs that each put one matter to the player: quitting, restarting for another
 * tone, a failed purchase, a rating and a prize claimed by mail. Each init opens its layout before
 * it touches a button or label, and returns false at once if that fails. From then on the buttons
 * carry the dialog: they report, store an answer or hand over to the platform. UIFailToPay also
 * waits for a Notify after init, which may replace its texts.
 */
#include "ui/screens/home/ModalDialogs.h"

#include "analytics/records/CMusicMixActionArchive.h"
#include "analytics/records/CPlayerDataArchive.h"
#include "analytics/records/CUIShowArchive.h"
#include "core/CLogic.h"
#include "core/Notifications.h"
#include "data/player/CPlayerManger.h"
#include "data/player/CUserData.h"
#include "engine/scene/Director.h"
#include "platform/NativeUtils.h"
#include "sound/SimpleAudioMixEngine.h"
#include "ui/text/LanguageManage.h"

#include <array>

namespace melorune {
namespace {

// Names the pending restart, so that popFromUIStack can tell that confirm has already run.
constexpr std::string_view kRestartTimer = "restart";

} // namespace

bool UIExitGame::init() {
    if (!openLayout("dialog_exit_game.csb")) {
        return false;
    }
    translate(TextBinding::ExitGame);
    closeOnClick("Button_playon");
    onClick("Button_quit", [] {
        // Reported before the quit is requested, while the game still runs.
        reportPlayerData(PlayerMoment::Leaving);
        engine::director().requestQuit();
    });
    return true;
}

// Borrows the layout of the quit dialog, so its buttons change their meaning: Button_playon
// confirms the restart here, and Button_quit cancels it.
bool UIConfirm::init() {
    if (!openLayout("dialog_exit_game.csb")) {
        return false;
    }
    searchName();
    onClick("Button_playon", [this] { confirm(); });
    button("Button_quit").onClick([this] {
        reportTone(MixAction::ToneKept, getTone());
        playClosing([this] {
            logic().playBtnEffect();
            close();
        });
    });
    return true;
}

void UIConfirm::popFromUIStack(bool& allow, bool fromBackKey) {
    allow = !fromBackKey;
    // Once the restart is pending, the tone has been switched and reported, so the back key must
    // not report it as kept.
    if (fromBackKey && !hasTimer(kRestartTimer)) {
        reportTone(MixAction::ToneKept, getTone());
    }
}

void UIConfirm::searchName() {
    showText("Text_title_exit", "Tips");
    showText("Text_wanttoquit", "Restart to change settings");
    // The English title is also the key of its translation.
    for (const auto& [name, title] : {std::pair{"Button_quit", "Cancel"}, {"Button_playon", "Confirm"}}) {
        button(name).setTitle(title);
        translateButton(name, title);
    }
}

void UIConfirm::confirm() {
    // Time for the platform to store the switch, and for the button's note to be heard.
    constexpr float kRestartDelay = 0.5f;
    // Comes first because setTone flips the switch: a second tap during the delay would flip it
    // back.
    ignoreTouches();
    setTone();
    after(
        kRestartDelay,
        [this] {
            close();
            NativeUtils::restartApp();
        },
        kRestartTimer);
}

int UIConfirm::getTone() {
    return SimpleAudioMixEngine::getInstance().getUserEnableMix();
}

void UIConfirm::setTone() {
    // 0 becomes 1, and any other value becomes 0. The report carries the new value, unlike the
    // ToneKept reports, which carry the present one.
    const int tone = getTone() == 0 ? 1 : 0;
    SimpleAudioMixEngine::getInstance().setUserEnableMix(tone);
    reportTone(MixAction::ToneSwitched, tone);
}

bool UIFailToPay::init() {
    if (!openLayout("dialog_failtopay.csb", [this] { closeOnClick("Button_ok"); })) {
        return false;
    }
    translate(TextBinding::FailToPay);
    return true;
}

void UIFailToPay::Notify(Payload record) {
    const auto* const reason = record.as<Reason>();
    // Refused, or a payload of another type, keeps the texts that init has set.
    if (!reason || *reason != Reason::Unanswered) {
        return;
    }
    constexpr std::array<std::array<std::string_view, 3>, 2> kUnanswered{{
        {"Text_title_fail", "Purchase not confirmed", "Text_title_unanswered"},
        {"Text_purchasefailed",
         "The store has not answered. If you are charged, the diamonds will still arrive.",
         "Text_purchaseunanswered"},
    }};
    for (const auto& [labelName, english, key] : kUnanswered) {
        label(labelName).setText(english);
        // The binding has scaled the label for translations already; a second scaling would shrink it.
        LanguageManage::getInstance().setTextForMusicList(&label(labelName), key);
    }
}

bool UINeedRate::init() {
    if (!openLayout("dialog_rateusfive.csb")) {
        return false;
    }
    translate(TextBinding::NeedRate);
    bindAnswer("Button_rate", rate);
    bindAnswer("Button_notreally", postpone);
    reportScreen(ShowTab::None, ShowArea::RateDialog, ShowAction::Shown);
    return true;
}

// Both answers wait until the closing animation has ended and the dialog is closed. They are
// static functions, so they use no member of the dialog after close().
void UINeedRate::bindAnswer(std::string_view buttonName, void (*answer)()) {
    onClick(buttonName, [this, answer] {
        playClosing([this, answer] {
            close();
            answer();
        });
    });
}

void UINeedRate::rate() {
    NativeUtils::doRateUs();
    logic().player().setIsNeedRate(false);
    reportScreen(ShowTab::None, ShowArea::RateDialog, ShowAction::RateNow);
}

// Unlike rate, leaves the player's need-rate flag as it is, and resets the records and counters
// instead.
void UINeedRate::postpone() {
    CUserData::instance().setRecordRateTime(true);
    CUserData::instance().setRecordDayTime(true);
    CUserData::instance().SetShowRateTime(0);
    logic().player().setDayPlay(0);
    logic().player().setShowTime();
    reportScreen(ShowTab::None, ShowArea::RateDialog, ShowAction::RateLater);
}

bool UIEmailAward::init() {
    if (!openLayout("dialog_No1.csb")) {
        return false;
    }
    translate("title", "first_title");
    translate("content_1", "first_content_1");
    translate("content_2", "first_content_2");
    translateButton("cancel", "first_cancel");
    translateButton("contact", "first_contact");

    // Only this button posts kAwardClosed; the contact button closes the dialog without it and
    // goes on to the mail.
    closeOnClick("cancel", [] { engine::notifications().post(notification::kAwardClosed); });
    onClick("contact", [this] {
        close();
        CLogic::showEmailAward();
    });
    return true;
}

} // namespace melorune
