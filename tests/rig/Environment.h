#pragma once

#include <optional>
#include <string>

namespace melorune {

/// Gives an environment variable a value while it lives, then puts back the value it had, or its absence.
class EnvironmentSetting {
public:
    /// Throws when the variable cannot be set.
    EnvironmentSetting(std::string name, const std::string& value);
    EnvironmentSetting(const EnvironmentSetting&) = delete;
    EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;
    ~EnvironmentSetting();

private:
    std::string m_name;
    std::optional<std::string> m_previous;
};

/// Keeps the process's local time in that zone while it lives.
class TimeZone {
public:
    explicit TimeZone(const std::string& zone);
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;
    ~TimeZone();

private:
    std::optional<EnvironmentSetting> m_zone;
};

} // namespace melorune
