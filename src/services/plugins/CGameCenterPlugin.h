#pragma once

#include "services/plugins/IPlugin.h"

#include <optional>
#include <string>

namespace melorune {

/// Posts hall scores to the leaderboards of the game-services platform, signing in first when needed.
class CGameCenterPlugin : public IPlugin {
public:
    static constexpr std::string_view kKind = pluginKind::kGameCenter;

    std::string_view GetKind() const override { return kKind; }

    /// `mode` is the hall's id. The score waits for a successful sign-in, or until the next one replaces it.
    void postScore(int mode, float score);
    /// The Java side's answer to `SignIn`.
    void notifyResult(bool signedIn);

    /// The hall's leaderboard; empty for any other mode.
    static std::string convertIds(int mode);
    static bool isSignIn();
    static void SignIn();

private:
    struct Score {
        int mode = 0;
        float value = 0;
    };

    void _postScore(Score score);

    std::optional<Score> m_pending;
};

} // namespace melorune
