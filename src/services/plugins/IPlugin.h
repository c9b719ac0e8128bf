#pragma once

#include <string_view>

namespace melorune {

/// The names under which `CPluginManager` knows the plugins.
namespace pluginKind {
inline constexpr std::string_view kExp = "Exp";
inline constexpr std::string_view kSignin = "Sing In";
inline constexpr std::string_view kEnergy = "Energy";
inline constexpr std::string_view kUnlock = "Unlock";
inline constexpr std::string_view kEconomy = "Economy";
inline constexpr std::string_view kWorldRank = "WorldRank";
inline constexpr std::string_view kShare = "Share";
inline constexpr std::string_view kHall = "Hall";
inline constexpr std::string_view kRate = "Rate";
inline constexpr std::string_view kGameCenter = "GameCenter";
inline constexpr std::string_view kAd = "Ad";
inline constexpr std::string_view kRecharge = "Recharge";
inline constexpr std::string_view kTrack = "Track";
/// Reserved: no plugin answers to it.
inline constexpr std::string_view kDiamond = "Diamond";
} // namespace pluginKind

/// One service of the game, owned and ticked by `CPluginManager`. Main thread only.
/// A constructor may read the tables, the stored state and the remote configuration, but neither another
/// plugin nor `CLogic`: both are still being built.
class IPlugin {
public:
    IPlugin(const IPlugin&) = delete;
    IPlugin& operator=(const IPlugin&) = delete;
    virtual ~IPlugin() = default;

    virtual std::string_view GetKind() const = 0;
    /// Once a frame.
    virtual void Update(float /*dt*/) {}
    virtual void onLevelChanged(int /*level*/) {}
    /// The game is back after a long time in the background.
    virtual void onAwake() {}

protected:
    IPlugin() = default;
};

/// The plugin of a kind that is known to be registered.
IPlugin& registeredPlugin(std::string_view kind);

/// One of the game's thirteen plugins, which always exist: `plugin<CEconomyPlugin>().GainGold(5)`.
template <typename Plugin>
Plugin& plugin() {
    return static_cast<Plugin&>(registeredPlugin(Plugin::kKind));
}

} // namespace melorune
