/*
 * Passes the Facebook login on to `NativeUtils` and keeps no login state or token of its own, so
 * both are asked for anew each time.
 */
#include "services/online/CSocialManager.h"

#include "platform/NativeUtils.h"

namespace melorune {

bool CFacebook::Login() {
    NativeUtils::loginIn();
    // Says only that the login was requested; `IsLogin()` tells how things stand.
    return true;
}

void CFacebook::Logout() {
    NativeUtils::loginOut();
}

bool CFacebook::IsLogin() const {
    return NativeUtils::isLogin();
}

std::string CFacebook::GetToken() const {
    return NativeUtils::getToken();
}

void CSocialManager::LoginSocialPlatform(ScocialNetWork network) {
    // Any value but Facebook is only recorded: no login starts, and an earlier platform object
    // stays.
    m_network = network;
    if (network == ScocialNetWork::Facebook) {
        m_platform = std::make_unique<CFacebook>();
        m_platform->Login();
    }
}

} // namespace melorune
