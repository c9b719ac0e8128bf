/*
 * Drives the rows of the settings page and of the language chooser. The shared Notify sets fonts
 * and translations and then calls showDetails, where a row adds its own state, such as a switch or
 * an address; the sound quality and language rows replace Notify as a whole. Taps act on the
 * player's settings, the platform or another screen. Language rows do not know one another and
 * stay in step through a notification.
 */
#include "ui/cards/SettingsRows.h"

#include "analytics/records/CMusicMixActionArchive.h"
#include "analytics/records/CUIShowArchive.h"
#include "core/CLogic.h"
#include "core/Deployment.h"
#include "core/Notifications.h"
#include "data/player/CPlayerManger.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/NotificationCenter.h"
#include "platform/NativeUtils.h"
#include "services/plugins/CSharePlugin.h"
#include "sound/SimpleAudioMixEngine.h"
#include "ui/UIManager.h"
#include "ui/text/LanguageManage.h"

#include <map>

namespace melorune {
namespace {

constexpr float kToneIconScale = 1.6f;

// Holds keys for looking up the names, not the names themselves. FollowDevice has no entry, so a
// row bound to it finds no name.
constexpr auto kLanguageNameKeys = std::to_array<std::pair<eLanguage, std::string_view>>({
    {eLanguage::English, "English"},
    {eLanguage::ChineseSimplified, "Chinese (Sim)"},
    {eLanguage::ChineseTraditional, "Chinese (Traditional)"},
    {eLanguage::German, "German"},
    {eLanguage::Portuguese, "Portuguese"},
    {eLanguage::Spanish, "Spanish"},
    {eLanguage::Arabic, "Arabic"},
    {eLanguage::Korean, "Korean"},
    {eLanguage::Japanese, "Japanese"},
    {eLanguage::Russian, "Russian"},
});

} // namespace

void SettingsRow::Notify(Payload /*record*/) {
    setTextFontSize();
    translate(TextBinding::SettingsRows);
    showDetails();
}

// The layout's first frame is the off state and its last frame the on state.
void SettingsRow::showSwitch(bool on) {
    showText("text_on", on ? "On" : "Off", on ? "ON" : "OFF");
    timeline().hold(on ? timeline().lastFrame() : 0);
}

void SettingsRow::showAddress(const std::string& address) {
    label("text_mail").setText(address);
    // An empty address holds the first frame instead of the last.
    timeline().hold(address.empty() ? 0 : timeline().lastFrame());
}

void ItemSound::showDetails() {
    const bool on = logic().player().mirrors().soundOn;
    sprite("icon_sound").setPicture(on ? "icon_sound.png" : "icon_soundoff.png");
    showSwitch(on);
}

bool ItemSound::init() {
    if (!loadCard("Node_sound.csb")) {
        return false;
    }
    // Applies the saved setting to the audio player as soon as the row is made, without waiting
    // for a tap.
    _switch(logic().player().mirrors().soundOn);
    return true;
}

void ItemSound::onClicked() {
    logic().playBtnEffect();
    _switch(!logic().player().mirrors().soundOn);
    // Redraws from the player's data, so it has to follow the switch.
    Notify({});
}

// Sets music and effects together and stores both the switch and the volume. There is no level in
// between: on is 1 and off is 0.
void ItemSound::_switch(bool on) {
    const float volume = on ? 1 : 0;
    engine::audio().setBackgroundMusicVolume(volume);
    engine::audio().setEffectsVolume(volume);
    logic().player().SetVolOnOff(on);
    logic().player().SetVol(volume);
}

// Does not call the shared Notify, because this row borrows the sound row's layout and must give
// it another icon, scale and title.
void ItemTone::Notify(Payload /*record*/) {
    setTextFontSize();
    sprite("icon_sound").setPicture("sound_quality.png");
    sprite("icon_sound").setScale(kToneIconScale);
    showText("text_sound_Setting", "Auto sound quality control");
    showSwitch(getTone() != 0);
}

// The tap changes nothing in the mixer itself: it opens the restart confirmation and reports the
// setting as it stands.
void ItemTone::onClicked() {
    logic().playBtnEffect();
    UIManager::instance().Push(eUI::ConfirmRestart);
    reportTone(MixAction::ToneRowTapped, getTone());
}

int ItemTone::getTone() {
    return SimpleAudioMixEngine::getInstance().getUserEnableMix();
}

bool ItemInviteFriends::init() {
    if (!loadCard("Node_invitefriends.csb")) {
        return false;
    }
    reportScreen(ShowTab::Settings, ShowArea::InviteFriendsRow, ShowAction::Shown);
    showInviteTarget("icon_invitefriends");
    return true;
}

void ItemInviteFriends::_shareLogic() {
    reportScreen(ShowTab::Settings, ShowArea::InviteFriendsRow, ShowAction::Tapped);
    auto& sharing = plugin<CSharePlugin>();
    sharing.resetShareData();
    sharing.setShareType(ShareType::Settings);
    // Registered before share is called, so that the answer finds its handler. The subscription is
    // a member because the callback uses this row.
    m_shareHandler = sharing.setShareOverCallback([this](ShareResult result, SharePlatform platform) {
        // The answer comes from the Java side; the row acts on it a moment later, on its own time.
        constexpr float kAnswerDelay = 0.05f;
        root().run(engine::act::sequence(
            {engine::act::delay(kAnswerDelay),
             engine::act::call([result, platform] { _shareCallback(result, platform); })}));
    });
    sharing.share(CSharePlugin::isFacebookInstalled() ? SharePlatform::Invite : SharePlatform::Other);
}

void ItemInviteFriends::_shareCallback(ShareResult result, SharePlatform /*platform*/) {
    auto& sharing = plugin<CSharePlugin>();
    // Only a completed share counts, and only the first of the day stores the time; later ones
    // leave it alone.
    if (result == ShareResult::Shared && sharing.haventSharedSettingToday()) {
        sharing.saveTodaySettingTime();
    }
}

void ItemFeedback::showDetails() {
    showAddress(deployment().feedbackMailbox);
}

void ItemFeedback::onClicked() {
    CLogic::showFeedback(true);
}

void ItemRate::showDetails() {
    showAddress(deployment().contactMailbox);
}

void ItemRate::onClicked() {
    logic().playBtnEffect();
    NativeUtils::doRateUs();
    // Cleared by the tap alone, whether or not the player goes on to rate.
    logic().player().setIsNeedRate(false);
}

void ItemLanguage::onClicked() {
    logic().playBtnEffect();
    UIManager::instance().Push(eUI::Language);
}

void ItemVersion::showDetails() {
    label("text_number").setText(NativeUtils::getVersionName());
}

bool ItemEN::init() {
    m_choices =
        engine::notifications().observe(notification::kChooseLanguage, [this](const std::any& language) {
            // The cast needs exactly an eLanguage; a notification carrying another type is
            // ignored.
            if (const auto* const chosen = std::any_cast<eLanguage>(&language)) {
                _refresh(*chosen);
            }
        });
    return loadCard("Node_choselanguage.csb");
}

void ItemEN::Notify(Payload record) {
    const LanguageChoice choice =
        record.as<LanguageChoice>() ? *record.as<LanguageChoice>() : LanguageChoice{};
    // Must be set before _refresh, which compares against it. Without a record the defaults apply:
    // FollowDevice finds no name, so the label is left alone, and it differs from English, so the
    // check box is hidden.
    m_languageType = choice.language;
    // Filled in the language of the first row bound, and kept: a later choice does not rename the rows.
    static const auto kNames = [] {
        std::map<eLanguage, std::string> names;
        for (const auto& [language, key] : kLanguageNameKeys) {
            names.emplace(language, LanguageManage::getInstance().getlanguageData(key));
        }
        return names;
    }();
    if (const auto name = kNames.find(m_languageType); name != kNames.end()) {
        label("Text_language").setText(name->second);
    }
    _refresh(choice.selected);
}

void ItemEN::_refresh(eLanguage selected) {
    node("CheckBox").setVisible(selected == m_languageType);
}

// Posts the choice instead of ticking its own box. When the German row is tapped, each listening
// row compares German with its own language, so the German box appears and the English one
// disappears.
void ItemEN::onClicked() {
    logic().playBtnEffect();
    engine::notifications().post(notification::kChooseLanguage, m_languageType);
}

} // namespace melorune
