/*
 * Brings a result from the choice of a target to the news of how the share went. prepareShare
 * fills the share plugin and subscribes to the outcome, bindTargets connects the target buttons,
 * and the outcome comes back through the subscription to _shareCallback. UIShareDialoge leaves out
 * prepareShare and sends what the plugin already holds. The two notices stand apart from this
 * chain and only show a text until they are dismissed.
 */
#include "ui/screens/play/ShareDialogs.h"

#include "core/CLogic.h"
#include "services/plugins/CSharePlugin.h"
#include "ui/UIManager.h"
#include "ui/text/LanguageManage.h"

namespace melorune {
namespace {

/// The outcome arrives while the app is still coming back to the front.
constexpr float kSettleSeconds = 0.05f;

} // namespace

// An invitation goes by the same app as a Facebook share. Whatever has no case counts as
// installed, so a new target that needs an app must get a case of its own.
bool ResultShareDialog::isInstalled(SharePlatform platform) {
    switch (platform) {
    case SharePlatform::Invite:
    case SharePlatform::Facebook:
        return CSharePlugin::isFacebookInstalled();
    case SharePlatform::Messenger:
        return CSharePlugin::isMessengerInstalled();
    case SharePlatform::Twitter:
        return CSharePlugin::isTwitterInstalled();
    default:
        return true;
    }
}

void ResultShareDialog::prepareShare(const ShareRequest& request) {
    auto& sharing = plugin<CSharePlugin>();
    // Must come before the setters, as it would wipe out what they put in.
    sharing.resetShareData();
    sharing.setShareType(ShareType::Result);
    sharing.setShareSongName(request.songName);
    sharing.setShareScore(request.songScore);
    sharing.setShareFileName(request.filename);
    // The callback uses `this`, so the dialog itself holds the subscription, and it goes when the
    // dialog does.
    m_shareHandler = sharing.setShareOverCallback([this](ShareResult result, SharePlatform platform) {
        after(kSettleSeconds, [=, this] {
            _shareCallback(result, platform);
            // Looked up when the outcome arrives, so it may be set after prepareShare.
            if (m_postShareCallback) {
                m_postShareCallback();
            }
        });
    });
}

void ResultShareDialog::bindTargets(const std::function<void(SharePlatform)>& action) {
    for (const auto& [name, platform] : {std::pair{"Button_facebook", SharePlatform::Facebook},
                                         {"Button_massage", SharePlatform::Messenger},
                                         {"Button_twitter", SharePlatform::Twitter},
                                         {"Button_more", SharePlatform::Other}}) {
        // The action is copied into the handler because the reference may be to a temporary, as
        // when a lambda is passed in.
        button(name).onClick([action, target = platform] { action(target); });
    }
}

bool UIShareChooseDialoge::init() {
    if (!openLayout("dialog_share.csb")) {
        return false;
    }
    translate("Text_title_share", "share_title");
    for (const char* name : {"Button_cancel", "Button_close"}) {
        button(name).onClick([this] { close(); });
    }
    return true;
}

void UIShareChooseDialoge::Notify(Payload record) {
    if (const auto* const request = record.as<ShareRequest>()) {
        prepareShare(*request);
        // The targets are bound here and not in init, so they do nothing until a request has been
        // handed to the plugin.
        bindTargets([](SharePlatform platform) {
            if (isInstalled(platform)) {
                plugin<CSharePlugin>().share(platform);
            } else {
                UIManager::instance().Push(eUI::ShareFail);
            }
        });
    }
}

void UIShareChooseDialoge::_shareCallback(ShareResult result, SharePlatform /*platform*/) {
    // Saved before the notice is pushed, since UIShareSucess reads the share plugin as it opens.
    // Every outcome other than Shared leads to the failure notice.
    if (result == ShareResult::Shared) {
        plugin<CSharePlugin>().saveSharedResult();
    }
    UIManager::instance().Push(result == ShareResult::Shared ? eUI::ShareSuccess : eUI::ShareFail);
}

bool UIShareDialoge::init() {
    if (!openLayout("dialog_share.csb")) {
        return false;
    }
    translate("Text_title_share", "share_title");
    for (const char* name : {"Button_cancel", "Button_close"}) {
        onClick(name, [this] { close(); });
    }
    bindTargets([this](SharePlatform platform) {
        if (platform == SharePlatform::Other) {
            // The system's sheet may take a picture of the screen, which the dialog must not be in.
            setVisible(false);
            // Hiding shows on the screen only once a new frame is drawn, hence the short delay
            // before the sheet opens.
            after(kSettleSeconds, [this] { shareTo(SharePlatform::Other); });
        } else {
            // Here the Facebook button sends an invitation instead of a plain share.
            shareTo(platform == SharePlatform::Facebook ? SharePlatform::Invite : platform);
        }
    });
    return true;
}

void UIShareDialoge::shareTo(SharePlatform platform) {
    logic().playBtnEffect();
    plugin<CSharePlugin>().share(platform);
    // Without the app the dialog stays open for another choice. Other counts as installed, so the
    // dialog hidden for it above is closed and does not linger unseen.
    if (isInstalled(platform)) {
        close();
    }
}

bool ShareNotice::openNotice(std::string_view file) {
    if (!openLayout(file)) {
        return false;
    }
    onClick("Button_ok", [this] { playClosing([this] { close(); }); });
    return true;
}

bool UIShareFail::init() {
    if (!openNotice("dialog_sharefailed.csb")) {
        return false;
    }
    translate("Text_title_fail", "fail");
    translate("Text_sharefailed", "share_fail");
    return true;
}

bool UIShareSucess::init() {
    if (!openNotice("dialog_sharesuccess.csb")) {
        return false;
    }
    translate("Text_title_success", "success");
    translate("Text_sharesuccess", "share_suc");
    const auto& sharing = plugin<CSharePlugin>();
    // The translated text set above stays unless all three conditions hold.
    if (sharing.shareType() == ShareType::Energy && sharing.energyChance() > 0 &&
        LanguageManage::getInstance().isEnglish()) {
        showEnergyGained(sharing.energyChance());
    }
    return true;
}

// Other languages only say that the share has succeeded.
void UIShareSucess::showEnergyGained(int lives) {
    // For 3 lives the text promises 2 energies next time, for 2 lives 1 energy, and for 1 life
    // there is no second line.
    const int next = lives - 1;
    label("Text_sharesuccess")
        .setText(next == 0
                     ? "You gained  energy X 1"
                     : "You gained energy X " + std::to_string(lives) + "\n(You can get " +
                           std::to_string(next) + (next > 1 ? " energies next time)" : " energy next time)"));
}

} // namespace melorune
