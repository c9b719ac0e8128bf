#include "host/Notices.h"

#include "engine/actions/Actions.h"
#include "engine/io/Log.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Button.h"
#include "ui/text/LanguageManage.h"

namespace melorune {
namespace {

namespace act = engine::act;
using engine::Label;
using engine::Node;

constexpr int kToastZOrder = 1;
constexpr float kToastFadeSeconds = 0.2f;
constexpr float kToastBaseSeconds = 1.5f;
constexpr float kToastSecondsPerByte = 0.04f;
constexpr engine::Size kToastPadding{56, 40};
constexpr float kVideoSeconds = 1.5f;

// Gives null when the layout has no label of that name, and changes nothing then.
Label* setText(Node& root, std::string_view name, const std::string& text) {
    auto* const label = root.find<Label>(name);
    if (label != nullptr) {
        label->setText(text);
    }
    return label;
}

/// Removes the dialog, if there is one, and reports that.
Notices::Callback closer(Node* dialog, Notices::Callback onClosed) {
    return [dialog, onClosed = std::move(onClosed)] {
        if (dialog != nullptr) {
            dialog->removeFromParent();
        }
        if (onClosed) {
            onClosed();
        }
    };
}

} // namespace

void Notices::toast(const std::string& text) {
    if (m_toast) {
        m_toast.get()->removeFromParent();
    }
    // An empty text only takes the present toast away.
    const engine::Ref<Node> toast = text.empty() ? nullptr : engine::loadLayout("host_toast.csb");
    if (!toast) {
        return;
    }
    const Label* const label = setText(*toast, "toast_text", text);
    if (Node* const ground = toast->find("toast_ground"); label != nullptr && ground != nullptr) {
        const engine::Rect lines = label->textBox();
        // The ground follows the measured text: lines of 300 by 40 give a ground of 356 by 80.
        ground->setSize({lines.width + kToastPadding.width, lines.height + kToastPadding.height});
    }
    // Longer texts stay longer: 50 bytes give 1.5 + 0.04 * 50 = 3.5 seconds between the fades.
    // Bytes are counted, not characters, so a script with several bytes to a character gets more
    // time.
    const float seconds = kToastBaseSeconds + kToastSecondsPerByte * static_cast<float>(text.size());
    // Starts invisible, so that the fade in has something to do.
    toast->setOpacity(0);
    toast->run(act::sequence(act::fadeIn(kToastFadeSeconds), act::delay(seconds),
                             act::fadeOut(kToastFadeSeconds), act::removeSelf()));
    m_overlay.addChild(toast, kToastZOrder);
    m_toast = toast;
}

void Notices::showMessage(const std::string& title, const std::string& text, Callback onClosed) {
    Node* const dialog = openDialog("host_message.csb", text);
    const Callback close = closer(dialog, std::move(onClosed));
    if (dialog == nullptr) {
        engine::log::warning(title, ": ", text);
        close();
        return;
    }
    setText(*dialog, "notice_title", title);
    if (auto* const button = dialog->find<engine::Button>("notice_ok")) {
        LanguageManage::instance().setButtonForLanguage(button, "ok");
        button->onClick(close);
    }
    // Any key closes the message, and answering true keeps the key from going further.
    dialog->setKeyHandler([close](engine::Key) {
        close();
        return true;
    });
}

void Notices::showVideo(const std::string& text, Callback onOver) {
    Node* const dialog = openDialog("host_video.csb", text);
    if (dialog != nullptr) {
        // Takes every key and does nothing, so that the dialog stays for its full time.
        dialog->setKeyHandler([](engine::Key) { return true; });
    }
    // The timer belongs to the overlay, so it runs even when there is no dialog.
    m_overlay.after(kVideoSeconds, closer(dialog, std::move(onOver)));
}

Node* Notices::openDialog(std::string_view file, const std::string& text) {
    const engine::Ref<Node> dialog = engine::loadLayout(file);
    if (dialog) {
        setText(*dialog, "notice_text", text);
        dialog->swallowTouches();
        m_overlay.addChild(dialog);
    }
    // The caller gets a plain pointer; the overlay, as the parent, keeps the dialog alive.
    return dialog;
}

} // namespace melorune
