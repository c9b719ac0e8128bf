#pragma once

#include "core/Deployment.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace melorune {

/// How the host answers for a provider that a desktop does not have. Only the purchase service may be left
/// pending: it then never answers, as a phone's can fail to.
enum class Outcome { Granted, Failed, Cancelled, Absent, Pending };

using RemoteValue = std::variant<bool, double, std::string>;
using RemoteValues = std::map<std::string, RemoteValue>;

/// What the settings file chooses; the README describes it.
struct Settings {
    Deployment deployment{};

    /// The remote configuration. By default no device is among those that get interstitials.
    RemoteValues remote{{"range_tab", 0.0}};

    // The device
    std::string locale{}; ///< Such as "pt_BR"; empty for the desktop's.
    std::string mobileCountryCode{};
    bool online = true;
    std::string audioTable = R"({"enable_mix":1,"phone_cfg":[]})";

    // The providers
    Outcome purchases = Outcome::Granted;
    Outcome videos = Outcome::Granted;
    Outcome interstitials = Outcome::Absent;
    Outcome shares = Outcome::Granted;
    Outcome mail = Outcome::Granted;
    Outcome gameServices = Outcome::Absent;
    int shareLayout = 1;
    bool hasWeChat = false;
    /// What the picture picker answers; empty for a picker that is cancelled.
    std::string albumPicture{};
    /// The one message in the message box; empty for no box.
    std::string inboxMessage{};
};

/// Reads the text of a settings file. Nothing when it is malformed, with the place and the reason in `error`.
std::optional<Settings> parseSettings(std::string_view text, std::string& error);
std::optional<Settings> loadSettings(const std::filesystem::path& file, std::string& error);

} // namespace melorune
