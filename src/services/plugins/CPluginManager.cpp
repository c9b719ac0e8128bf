/*
 * Owns the plugins in one list whose order is also the order of the frame tick and of level
 * changes. The constructor fills the front with the game's own plugins and records their number in
 * `m_builtIn`; later additions go behind them and can be removed again. Lookup by kind is a linear
 * search, and `registerPlugin` uses it to keep kinds unique.
 */
#include "services/plugins/CPluginManager.h"

#include "services/plugins/CAdPlugin.h"
#include "services/plugins/CEconomyPlugin.h"
#include "services/plugins/CEnergyPlugin.h"
#include "services/plugins/CExpPlugin.h"
#include "services/plugins/CGameCenterPlugin.h"
#include "services/plugins/CHallLogicPlugin.h"
#include "services/plugins/CMusicTrackPlugin.h"
#include "services/plugins/CRatePlugin.h"
#include "services/plugins/CRechargePlugin.h"
#include "services/plugins/CSharePlugin.h"
#include "services/plugins/CSigninPlugin.h"
#include "services/plugins/CUnlockPlugin.h"
#include "services/plugins/CWorldRankPlugin.h"

#include "engine/io/Log.h"

#include <algorithm>
#include <cstdlib>

namespace melorune {

// A plugin of the game that is missing is a fault of the build, never of the player's data: stop at once,
// saying which, rather than go on through a null reference.
IPlugin& registeredPlugin(std::string_view kind) {
    IPlugin* const found = CPluginManager::instance().GetPlugin(kind);
    if (found == nullptr) {
        engine::log::warning("The plugin \"", kind, "\" is not registered.");
        std::abort();
    }
    return *found;
}

CPluginManager::CPluginManager() {
    registerPlugin(std::make_unique<CExpPlugin>());
    registerPlugin(std::make_unique<CSigninPlugin>());
    registerPlugin(std::make_unique<CEnergyPlugin>());
    registerPlugin(std::make_unique<CUnlockPlugin>());
    registerPlugin(std::make_unique<CEconomyPlugin>());
    registerPlugin(std::make_unique<CWorldRankPlugin>());
    registerPlugin(std::make_unique<CSharePlugin>());
    registerPlugin(std::make_unique<CHallLogicPlugin>());
    registerPlugin(std::make_unique<CRatePlugin>());
    registerPlugin(std::make_unique<CGameCenterPlugin>());
    registerPlugin(std::make_unique<CAdPlugin>());
    registerPlugin(std::make_unique<CRechargePlugin>());
    registerPlugin(std::make_unique<CMusicTrackPlugin>());
    // Has to follow the last registration above: a plugin appended after this line would count as
    // an added one, and `unRegisterPlugin` could drop it.
    m_builtIn = m_plugins.size();
}

void CPluginManager::registerPlugin(std::unique_ptr<IPlugin> plugin) {
    if (plugin && GetPlugin(plugin->GetKind()) == nullptr) {
        m_plugins.push_back(std::move(plugin));
    }
}

void CPluginManager::unRegisterPlugin(std::string_view kind) {
    // The search starts behind the game's own plugins, so asking to remove one of their kinds does
    // nothing. With 13 of them and two added, just indexes 13 and 14 are examined.
    const auto added = m_plugins.begin() + static_cast<std::ptrdiff_t>(m_builtIn);
    m_plugins.erase(std::remove_if(added, m_plugins.end(),
                                   [kind](const auto& plugin) { return plugin->GetKind() == kind; }),
                    m_plugins.end());
}

IPlugin* CPluginManager::GetPlugin(std::string_view kind) const {
    const auto found = std::ranges::find(m_plugins, kind, &IPlugin::GetKind);
    return found != m_plugins.end() ? found->get() : nullptr;
}

void CPluginManager::UpdataPlugin(float dt) {
    // A plugin must not register or remove plugins from within its `Update`, as changing the
    // vector would invalidate the iterators of this loop. The same holds for `onLevelChanged`
    // below.
    for (const auto& plugin : m_plugins) {
        plugin->Update(dt);
    }
}

void CPluginManager::notifyLevelChanged(int level) {
    for (const auto& plugin : m_plugins) {
        plugin->onLevelChanged(level);
    }
}

// The sign-in plugin goes first: the recharge plugin reads its count of today's launches.
void CPluginManager::awake() {
    for (const std::string_view kind : {pluginKind::kSignin, pluginKind::kEconomy, pluginKind::kRecharge}) {
        // Looked up with `GetPlugin`, which may answer null, so a missing plugin is skipped here
        // instead of aborting as in `registeredPlugin`.
        if (IPlugin* const plugin = GetPlugin(kind)) {
            plugin->onAwake();
        }
    }
}

} // namespace melorune
