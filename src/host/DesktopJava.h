#pragma once

#include "host/Providers.h"
#include "platform/JavaBridge.h"

#include <functional>
#include <map>

namespace melorune {

/// The desktop's answers to the Java bridge, in force while it lives. Facts are given at once and on any
/// thread; requests are carried out on the main thread, in the next step.
class DesktopJava final : public JavaBridge {
public:
    DesktopJava(const Settings& settings, Notices& notices);
    DesktopJava(const DesktopJava&) = delete;
    DesktopJava& operator=(const DesktopJava&) = delete;
    ~DesktopJava() override;

    bool has(const JavaMethod& method) override;
    std::optional<JavaValue> call(const JavaMethod& method, std::span<const JavaValue> arguments) override;

    /// Whether the game ended its loop in order to be started again.
    bool restartRequested() const { return m_restartRequested; }

private:
    using Arguments = std::vector<JavaValue>;
    using Method = std::function<JavaValue(const Arguments&)>;

    void addDevice();
    void addSound();
    void addRemoteConfiguration();
    void addApp();
    void addStoreAndAds();
    void addSocial();

    void addFact(std::string_view name, const JavaValue& value);
    void addRequest(std::string_view name, std::function<void(const Arguments&)> work);
    void addRequest(std::string_view name, void (Providers::*work)());

    const Settings& m_settings;
    Notices& m_notices;
    Providers m_providers;
    /// Not changed after construction. A name's overloads share one entry.
    std::map<std::string_view, Method> m_methods;
    bool m_restartRequested = false;
};

} // namespace melorune
