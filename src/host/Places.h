#pragma once

#include "host/CommandLine.h"

#include <filesystem>

namespace melorune {

/// The places that the command line chose; an empty one was not given.
struct Places {
    std::filesystem::path profile{};
    std::filesystem::path settings{};
    /// Searched before the game's own.
    std::filesystem::path assets{};
};

/// The options "--profile", "--settings" and "--assets", which fill `places`.
std::vector<Option> placeOptions(Places& places);

/// Where the desktop's conventions put the profile and the settings.
std::filesystem::path usualProfile();
std::filesystem::path usualSettings();

/// The game's own assets: beside the executable in a build tree, or in the prefix that it was installed to.
std::filesystem::path ownAssets();

} // namespace melorune
