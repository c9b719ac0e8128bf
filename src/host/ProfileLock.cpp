/*
 * Claims a profile folder for one process by holding an exclusive `flock` on a file in it for as
 * long as the `ProfileLock` object lives.
 */
#include "host/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace melorune {

std::unique_ptr<ProfileLock> ProfileLock::acquire(const std::filesystem::path& profile, std::string& error) {
    std::error_code failure;
    std::filesystem::create_directories(profile, failure);
    int descriptor = -1;
    // A lock file that already exists may open even where the folder takes no new files, so the
    // folder itself is tested first.
    if (!failure && access(profile.c_str(), W_OK) == 0) {
        descriptor = open((profile / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    }
    if (descriptor < 0) {
        const std::string reason = failure ? failure.message() : std::generic_category().message(errno);
        error = "the profile folder " + profile.string() + " cannot be written to: " + reason;
        return nullptr;
    }

    // The object owns the descriptor from here on, so the early return below closes it too.
    auto lock = std::make_unique<ProfileLock>(descriptor);
    // Any other failure is a file system without locks, which is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        error = "another game is already running with the profile " + profile.string();
        return nullptr;
    }
    return lock;
}

ProfileLock::~ProfileLock() {
    close(m_descriptor);
}

} // namespace melorune
