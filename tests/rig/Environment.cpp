/*
 * Overwrites a variable after saving its earlier value, which the destructor writes back. The time
 * zone holder does this for TZ and calls tzset after each change, because the C library keeps its
 * own reading of the zone.
 */
#include "rig/Environment.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <utility>

namespace melorune {

EnvironmentSetting::EnvironmentSetting(std::string name, const std::string& value) : m_name(std::move(name)) {
    if (const char* const previous = std::getenv(m_name.c_str())) {
        // Copied, since the setenv below may invalidate the pointer from getenv.
        m_previous = previous;
    }
    if (setenv(m_name.c_str(), value.c_str(), 1) != 0) {
        throw std::system_error(errno, std::generic_category(), m_name + " cannot be set");
    }
}

EnvironmentSetting::~EnvironmentSetting() {
    if (m_previous) {
        setenv(m_name.c_str(), m_previous->c_str(), 1);
    } else {
        unsetenv(m_name.c_str());
    }
}

TimeZone::TimeZone(const std::string& zone) : m_zone(std::in_place, "TZ", zone) {
    tzset();
}

TimeZone::~TimeZone() {
    // The zone before is put back first, and only then read again.
    m_zone.reset();
    tzset();
}

} // namespace melorune
