#pragma once

#include <string>

namespace melorune {

/// What a deployment chooses for the library: addresses, keys and device figures. An empty address means
/// that nothing is sent. The host fills it from its settings before the game starts.
struct Deployment {
    // Saved data

    // Sound
    int audioPeriodFrames = 256;

    // Online services: a server is "host", "host:port" or "scheme://host".
    std::string worldRankServer;
    std::string worldRankSigningKey = "q4mzt1wk8hx3pn6vjr2c";
    std::string timeServer;
    std::string iosConfigServer;
    std::string formTestUrl;
    std::string promotionServer;
    std::string promotionAppId;
    std::string beginnerLeaderboardId;
    std::string skilledLeaderboardId;

    // Analytics
    std::string analyticsServer;    ///< Scheme and host, as in "https://example.org"; packets go to "/c/".
    int analyticsStringMask = 0x5A; ///< The byte that every text in a record is combined with.
    int analyticsPacketPauseMs = 10000; ///< The uploader's rest after each packet.

    // Contact
};

/// The values in force. They are written only while the game is not running.
inline Deployment& deployment() {
    static Deployment values;
    return values;
}

} // namespace melorune
