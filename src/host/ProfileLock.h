#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace melorune {

/// Keeps a second game out of a profile. The system lifts the lock however the process ends.
class ProfileLock {
public:
    /// Makes the folder if need be. Null when it is in use or cannot be written to, with the reason in
    /// `error`.
    static std::unique_ptr<ProfileLock> acquire(const std::filesystem::path& profile, std::string& error);

    explicit ProfileLock(int descriptor) : m_descriptor(descriptor) {}
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;
    ~ProfileLock();

private:
    int m_descriptor;
};

} // namespace melorune
