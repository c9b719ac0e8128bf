/*
 * Submits hall scores, holding the latest in `m_pending` until the player is known to be signed
 * in.
 */
#include "services/plugins/CGameCenterPlugin.h"

#include "core/Deployment.h"
#include "data/Kinds.h"
#include "platform/NativeUtils.h"

namespace melorune {

void CGameCenterPlugin::postScore(int mode, float score) {
    m_pending = {mode, score};
    if (isSignIn()) {
        _postScore(*m_pending);
    } else {
        SignIn();
    }
}

void CGameCenterPlugin::notifyResult(bool signedIn) {
    if (signedIn && m_pending) {
        _postScore(*m_pending);
    }
}

void CGameCenterPlugin::_postScore(Score score) {
    // The score was passed by value, so it outlives this reset. With the pending copy cleared
    // first, a later successful sign-in has nothing left to submit a second time.
    m_pending.reset();
    NativeUtils::submitScore(convertIds(score.mode), score.value);
}

std::string CGameCenterPlugin::convertIds(int mode) {
    switch (mode) {
    case kBeginnerHallId:
        return deployment().beginnerLeaderboardId;
    case kSkilledHallId:
        return deployment().skilledLeaderboardId;
    default:
        return {};
    }
}

bool CGameCenterPlugin::isSignIn() {
    return NativeUtils::isSignIn();
}

void CGameCenterPlugin::SignIn() {
    NativeUtils::SignIn();
}

} // namespace melorune
