#pragma once

#include <memory>
#include <string>

namespace melorune {

enum class ScocialNetWork { None = 0, Facebook = 1 };

/// The login of one social network.
class CSocialPlatform {
public:
    virtual ~CSocialPlatform() = default;

    virtual bool Login() = 0;
    virtual void Logout() = 0;
    virtual bool IsLogin() const = 0;
    virtual std::string GetToken() const = 0;
};

/// The Facebook login, which the Java side carries out.
class CFacebook : public CSocialPlatform {
public:
    bool Login() override;
    void Logout() override;
    bool IsLogin() const override;
    std::string GetToken() const override;
};

/// Remembers the chosen social network and starts its login.
class CSocialManager {
public:
    void LoginSocialPlatform(ScocialNetWork network);
    ScocialNetWork GetLoginSocialPlatform() const { return m_network; }

private:
    ScocialNetWork m_network = ScocialNetWork::None;
    std::unique_ptr<CSocialPlatform> m_platform;
};

} // namespace melorune
