#pragma once

#include <cstddef>
#include <string>

namespace melorune {

/// What a deployment chooses for the library: addresses, keys and device figures. An empty address means
/// that nothing is sent. The host fills it from its settings before the game starts.
struct Deployment {
    /// The length of `cipherKey`, which holds lowercase hexadecimal digits used as text.
    static constexpr std::size_t kCipherKeyLength = 512;

    // Saved data
    /// Enciphers the diamond balance. Nothing notices a balance stored under another key: its container
    /// passes, and its digits come out changed, so it reads as some other number.
    std::string cipherKey = "e2cb7ceeac1f29226011cb2686981d1ff6b89a2111ffc7eefa19c6e6b9f52948"
                            "9dce9a22f6b6bbdafe6175052d05ee92372427489aa05d585c7c0d427827b64d"
                            "f48d06592424c93528f953566c9ac956695f3bdb6bda92c1e14189ce60b59205"
                            "bf08edd70c68ce092b0a687e848a94ecca55f46c11d882185e0461998b3338b9"
                            "62e790bfb4ab8ccabe9f83870a00cadcb8b7b0c979e6caa2062f61c4e6faaba3"
                            "78cc80b6e95ecf292b9db96b25d964ffbd0543b994864b9881a54b8fd5714f4c"
                            "ff92ee4f43aef19d3006f5a50625a69c7d8752c318c3ca0f5e61d6ae140eafeb"
                            "b67966f6f1a98f16529a3abb3402497fae4434ce2504db636d8c48d8f80da3e1";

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
    std::string awardMailbox;    ///< Where the winner of a hall challenge writes to.
    std::string feedbackMailbox; ///< Shown in the feedback row of the settings.
    std::string contactMailbox;  ///< Shown in the rating row.
};

/// The values in force. They are written only while the game is not running.
inline Deployment& deployment() {
    static Deployment values;
    return values;
}

} // namespace melorune
