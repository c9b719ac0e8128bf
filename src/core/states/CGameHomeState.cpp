/*
 * Entering a home tab takes down the previous scene, makes sure that the top bar is up, and sends
 * it a snapshot of gold, diamonds, lives and level gathered from the plugins. The home page gets a
 * snapshot of its own, but only when it is the tab being entered. The app version and the recharge
 * checks come last, after the screens have been fed.
 */
#include "core/states/CGameHomeState.h"

#include "core/CLogic.h"
#include "core/GameEngine.h"
#include "core/HomePageInfo.h"
#include "core/TopBarInfo.h"
#include "data/levels/CLevelManager.h"
#include "data/player/CUserData.h"
#include "engine/scene/Director.h"
#include "platform/DeviceHelper.h"
#include "services/plugins/CEconomyPlugin.h"
#include "services/plugins/CEnergyPlugin.h"
#include "services/plugins/CExpPlugin.h"
#include "services/plugins/CHallLogicPlugin.h"
#include "services/plugins/CRechargePlugin.h"
#include "services/plugins/CSigninPlugin.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace melorune {
namespace {

TopBarInfo describeTopBar(eUI tab) {
    const auto& economy = plugin<CEconomyPlugin>();
    return {.tab = tab,
            .gold = economy.GetCurGold(),
            .diamonds = {{.count = economy.GetCurDiamond()}},
            .lives = {{.count = plugin<CEnergyPlugin>().lives()}},
            .level = plugin<CExpPlugin>().levelInfo()};
}

HomePageInfo describeHomePage() {
    // A locked hall does not count, so the flag is raised only by a hall that the player could
    // enter and has not entered yet.
    const auto isUnvisited = [](const CHallInfo& hall) {
        return !hall.entered && hall.state != HallState::Locked;
    };
    return {.signIn = plugin<CSigninPlugin>().RequestSingin(),
            .unvisitedHall = std::ranges::any_of(plugin<CHallLogicPlugin>().getRecordList(), isUnvisited),
            .firstPurchase = plugin<CRechargePlugin>().IsFristRecharge(),
            .currentLevel = CLevelManager::instance().describeSong(logic().GetCurLevel())};
}

// Any difference from the stored version counts, a lower number as well. The new version is stored
// first, so later entries find the two equal and updateVersion runs once for each change.
void noticeAppUpdate() {
    const std::string version = DeviceHelper::getVersion();
    if (CUserData::instance().getUserVersion() != version) {
        CUserData::instance().setUserVersion(version);
        plugin<CExpPlugin>().updateVersion();
    }
}

} // namespace

void CGameHomeState::onEnter() {
    engine::director().setDesignSize(engine::kScreenSize, engine::DesignPolicy::FixedWidth);
    GameEngine::instance().PopScene();

    UIManager& screens = UIManager::instance();
    // The bar may still be up from another tab. It is pushed only when absent, and the
    // notification below refreshes it in both cases.
    if (!screens.GetUI(eUI::TopBar)) {
        screens.Push(eUI::TopBar);
    }
    screens.notify(eUI::TopBar, describeTopBar(m_tab));
    // Must follow describeTopBar, which has just read the level info: the change is marked as seen
    // only once the bar has been given it.
    plugin<CExpPlugin>().clearExpChanged();
    if (m_tab == eUI::HomeTab) {
        screens.notify(eUI::HomeTab, describeHomePage());
    }

    noticeAppUpdate();
    plugin<CRechargePlugin>().CheckSecondLoginReward();
    plugin<CRechargePlugin>().CheckRecharge();
}

} // namespace melorune
