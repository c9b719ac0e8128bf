/*
 * Receives calls from the app and passes each to the part of the game that deals with it. Reports
 * go to a queue or are posted to the director, share facts are read from the game logic or the
 * user data, and results of payments, ads, sharing and sign-in go to plugins. Many targets may not
 * exist at the time of a call, so those are looked up first and the call is dropped, or answered
 * with an empty value, when there is none.
 */
#include "platform/NativeCallbacks.h"

#include "analytics/CScheduleReporter.h"
#include "analytics/KVexloWarper.h"
#include "analytics/NetWorkManager.h"
#include "analytics/records/CUIShowArchive.h"
#include "core/CLogic.h"
#include "core/GameClient.h"
#include "core/HomePageInfo.h"
#include "core/Notifications.h"
#include "data/player/CUserData.h"
#include "engine/scene/Director.h"
#include "services/plugins/CEconomyPlugin.h"
#include "services/plugins/CEnergyPlugin.h"
#include "services/plugins/CGameCenterPlugin.h"
#include "services/plugins/CPluginManager.h"
#include "services/plugins/CRatePlugin.h"
#include "services/plugins/CSharePlugin.h"
#include "ui/UIManager.h"
#include "ui/screens/play/SharePictures.h"
#include "ui/text/LanguageManage.h"

namespace melorune::NativeCallbacks {
namespace {

/// Null when the plugin has been unregistered.
template <typename Plugin>
Plugin* findPlugin() {
    // The cast is unchecked: it relies on the plugin registered under `Plugin::kKind` really being
    // a `Plugin`.
    return static_cast<Plugin*>(CPluginManager::instance().GetPlugin(Plugin::kKind));
}

/// Empty until the game logic exists.
template <typename Value>
Value shareFact(Value CLogic::*field) {
    // `gameInit()` is asked first, so the logic is read only once the client exists and has
    // started. A null logic after that still gives the empty value.
    const CLogic* const logic = gameInit() != 0 ? GameClient::instance().logic() : nullptr;
    return logic != nullptr ? logic->*field : Value();
}

} // namespace

void notifyNetWorkChange(int state) {
    NetWorkManager::instance().notify(state);
}

void reportData(const std::string& table, const std::string& data) {
    // Without a queue the record is dropped; this call does not create one.
    if (KVexloWarper* const queue = KVexloWarper::tryInstance()) {
        queue->reportData(table, data);
    }
}

void reportTask() {
    engine::director().post([] { CScheduleReporter::instance().updateToReport(); });
}

void reportTabshowOfShare(int tab, int area, int action) {
    // The three numbers are captured by value because the task can run after this function has
    // returned.
    engine::director().post([=] { reportScreen(ShowTab{tab}, ShowArea{area}, ShowAction{action}); });
}

int getInstallTime() {
    return CUserData::instance().GetInstallTime();
}

int gameInit() {
    const GameClient* const client = GameClient::existing();
    return client != nullptr && client->hasStarted() ? 1 : 0;
}

int getScoreLevel() {
    return shareFact(&CLogic::shareGrade);
}

std::string getHallLevel() {
    return shareFact(&CLogic::shareHallKind);
}

std::string getAlbumPersonalText() {
    return CUserData::instance().GetAlbumText();
}

std::string getSongName() {
    const std::string key = shareFact(&CLogic::shareSongName);
    // The logic stores a language key, not the title, so the text follows the language data at the
    // time of the call. An empty key is returned without a lookup.
    return key.empty() ? key : LanguageManage::getInstance().getlanguageData(key);
}

std::string getScore() {
    return shareFact(&CLogic::shareScoreText);
}

float getRankPercent() {
    return shareFact(&CLogic::shareRankPercent);
}

void payCallback(int code) {
    plugin<CEconomyPlugin>().buyItemResult(code);
}

void getPriceCallback(const std::string& prices) {
    plugin<CEconomyPlugin>().SetPurchaseItem(prices);
}

void shareCallback(int result) {
    plugin<CSharePlugin>().shareCallback(ShareResult{result});
}

void sendEmailCallback(int result) {
    // Any other result posts nothing, so listeners hear only of a mail that was sent.
    if (result == kMailSent) {
        engine::notifications().post(notification::kAwardClosed);
    }
}

void notifySelectImageResult(bool picked, const std::string& path) {
    // The picture is dropped when the album screen is no longer there to take it.
    if (auto* const album = UIManager::instance().find<UIShareAlbum>()) {
        album->selectImageCallback(picked, path);
    }
}

void nativeReportGameSerivesResult(bool signedIn) {
    if (auto* const gameCenter = findPlugin<CGameCenterPlugin>()) {
        gameCenter->notifyResult(signedIn);
    }
}

void adStatusCallback(int result, AdType type) {
    const CAdPlugin::eVideoResult outcome{result};
    // The ad type picks the listener: an interstitial's outcome goes to the rate plugin, a reward
    // video's to the ad plugin. Each is skipped if unregistered.
    if (auto* const rate = findPlugin<CRatePlugin>(); rate != nullptr && type == AdType::Interstitial) {
        rate->_onVideoOver(outcome);
    }
    if (auto* const ads = findPlugin<CAdPlugin>(); ads != nullptr && type == AdType::RewardVideo) {
        ads->_onVideoOver(outcome);
    }
    // Counted for either type, and even when no plugin took the outcome; only `None` is left out.
    if (outcome != CAdPlugin::eVideoResult::None) {
        CUserData::instance().addAdSuccess(result);
    }
}

void refreshSDKMessage() {
    UIManager::instance().notify(eUI::HomeTab, HomePageInfo{.messageRefresh = true});
}

void modifyEnergy(bool add, int count) {
    auto* const energy = findPlugin<CEnergyPlugin>();
    // Both branches test the pointer, so without the plugin neither adding nor taking away does
    // anything.
    if (energy != nullptr && add) {
        energy->addEnergy(count);
    } else if (energy != nullptr) {
        energy->decreaseEnergy(count);
    }
}

void modifyGold(bool add, int count) {
    if (auto* const economy = findPlugin<CEconomyPlugin>()) {
        // The plugin has one signed entry: `add` false with a `count` of 50 becomes
        // `GainGold(-50)`. `count` itself is therefore meant to be positive.
        economy->GainGold(add ? count : -count);
    }
}

void modifyDiamond(bool add, int count) {
    if (auto* const economy = findPlugin<CEconomyPlugin>()) {
        economy->GainDiamond(add ? count : -count);
    }
}

void backKeyClicked() {
    // The order is the priority. The first screen that `GetUI` finds gets the key and the loop
    // ends, so one press never reaches two screens; with none found the key is ignored.
    for (const eUI id : {eUI::HomeTab, eUI::MusicTab, eUI::HallTab, eUI::SettingsTab, eUI::BattleHud,
                         eUI::Startup, eUI::Opening}) {
        if (UIBase* const screen = UIManager::instance().GetUI(id)) {
            screen->onKeyReleased(engine::Key::Back);
            return;
        }
    }
}

void touchLog(const std::string& text) {
    engine::notifications().post("touchLog", text);
}

} // namespace melorune::NativeCallbacks
