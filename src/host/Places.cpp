/*
 * Works out where the profile, the settings and the assets lie. `placeOptions` lets the command
 * line fill a `Places`, while the other functions derive paths from the environment and from the
 * executable's own location.
 */
#include "host/Places.h"

#include <cstdlib>

namespace melorune {
namespace {

namespace fs = std::filesystem;

fs::path pathFromEnvironment(const char* variable) {
    const char* const value = std::getenv(variable);
    return value != nullptr ? value : "";
}

/// Our folder below an XDG base directory. By that convention a relative value counts as unset.
fs::path xdgFolder(const char* variable, const char* belowHome) {
    // An unset variable gives an empty path, which is not absolute either, so it falls back like a
    // relative one: with HOME=/home/me the data folder is /home/me/.local/share/melorune.
    const fs::path base = pathFromEnvironment(variable);
    return (base.is_absolute() ? base : pathFromEnvironment("HOME") / belowHome) / "melorune";
}

bool isFolder(const fs::path& path) {
    // The overload with an error code answers false for a missing path instead of throwing.
    std::error_code error;
    return fs::is_directory(path, error);
}

} // namespace

// The handlers hold references into `places`, which must outlive the options. A handler answers
// false to refuse its value.
std::vector<Option> placeOptions(Places& places) {
    const auto into = [](fs::path& place) {
        return [&place](std::string_view value) { return !(place = value).empty(); };
    };
    return {
        {"--profile", "DIR", "keep the player's progress in DIR", into(places.profile)},
        {"--settings", "FILE", "read the settings from FILE", into(places.settings)},
        {"--assets", "DIR", "look in DIR before the game's own assets",
         [&places](std::string_view value) { return isFolder(places.assets = value); }},
    };
}

fs::path usualProfile() {
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

fs::path usualSettings() {
    return xdgFolder("XDG_CONFIG_HOME", ".config") / "settings.json";
}

fs::path ownAssets() {
    std::error_code error;
    const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    return isFolder(folder / "assets") ? folder / "assets"
                                       : (folder / MELORUNE_INSTALLED_ASSETS).lexically_normal();
}

} // namespace melorune
