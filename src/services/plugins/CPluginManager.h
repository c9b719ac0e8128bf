#pragma once

#include "core/CSingleton.h"
#include "services/plugins/IPlugin.h"

#include <memory>
#include <string_view>
#include <vector>

namespace melorune {

/// Makes and owns the plugins, and passes on to them the frame tick, level changes and the wake-up.
/// To reach a particular plugin, use `plugin<T>()`.
class CPluginManager : public CSingleton<CPluginManager> {
public:
    CPluginManager();

    /// Appends the plugin, unless it is null or its kind is taken; it is then dropped.
    void registerPlugin(std::unique_ptr<IPlugin> plugin);
    /// Drops a plugin that was registered later. The thirteen of the game stay to the end, since
    /// `plugin<T>()` answers them without a check.
    void unRegisterPlugin(std::string_view kind);
    /// Null for an unknown kind.
    IPlugin* GetPlugin(std::string_view kind) const;

    void UpdataPlugin(float dt);
    void notifyLevelChanged(int level);
    void awake();

private:
    std::vector<std::unique_ptr<IPlugin>> m_plugins;
    /// The game's own plugins, which come first in the list.
    std::size_t m_builtIn = 0;
};

} // namespace melorune
