#include "analytics/library/KFunction.h"

#include "engine/io/Files.h"
#include "engine/io/Text.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <cerrno>
#include <filesystem>

namespace melorune {
namespace {

// A draft is named after the final file, its writer's process and a count: "1-2-3-4.ich.draft-PID-N".
constexpr std::string_view kDraftMark = ".draft-";

std::string draftName(const std::string& path) {
    static std::atomic<unsigned> count = 0;
    return path + std::string(kDraftMark) + std::to_string(getpid()) + '-' + std::to_string(count++);
}

// The draft is owner-only from its creation, so that no other app reads a record even for a moment.
bool writeDraft(const std::string& draft, std::string_view bytes) {
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRWXU);
    if (descriptor < 0) {
        return false;
    }
    bool written = true;
    while (written && !bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else {
            written = count < 0 && errno == EINTR;
        }
    }
    return close(descriptor) == 0 && written;
}

// Our own process has no writer yet when the library starts, so its drafts are a killed namesake's.
bool isLiving(pid_t writer) {
    return writer > 0 && writer != getpid() && (kill(writer, 0) == 0 || errno != ESRCH);
}

} // namespace

std::uint32_t CRC32(std::uint32_t crc, std::string_view bytes) {
    if (bytes.empty()) {
        return crc;
    }
    return static_cast<std::uint32_t>(
        crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::optional<std::string> KFunction::LoadFileToBuffer(const std::string& path) {
    return engine::readFile(path);
}

std::optional<std::string> KFunction::LoadFileToBuffer(int descriptor, int size) {
    if (size <= 0) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    if (read(descriptor, bytes.data(), bytes.size()) != size) {
        return std::nullopt;
    }
    return bytes;
}

bool KFunction::WriteBufferToFile(const std::string& path, std::string_view bytes) {
    const std::string draft = draftName(path);
    if (writeDraft(draft, bytes) && rename(draft.c_str(), path.c_str()) == 0) {
        return true;
    }
    unlink(draft.c_str());
    return false;
}

// A hard link, unlike a rename, fails when the name is taken, and it too shows the whole file or none.
KFunction::Written KFunction::WriteNewFile(const std::string& path, std::string_view bytes) {
    const std::string draft = draftName(path);
    Written written = Written::No;
    if (writeDraft(draft, bytes)) {
        if (link(draft.c_str(), path.c_str()) == 0) {
            written = Written::Yes;
        } else if (errno == EEXIST) {
            written = Written::NameTaken;
        }
    }
    unlink(draft.c_str());
    return written;
}

void KFunction::RemoveStaleDrafts(const std::string& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        const std::size_t mark = name.rfind(kDraftMark);
        if (mark == std::string::npos) {
            continue;
        }
        const std::string_view writer = std::string_view(name).substr(mark + kDraftMark.size());
        if (!isLiving(engine::toInt(writer.substr(0, writer.find('-'))))) {
            DeleteFile(entry->path());
        }
    }
}

bool KFunction::DeleteFile(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

std::string KFunction::cacheFolder() {
    return engine::files().writablePath() + "kvexlo/";
}

std::string KFunction::GetVexloCacheDirectory() {
    std::string folder = cacheFolder();
    mkdir(folder.c_str(), S_IRWXU);
    return folder;
}

std::string KVexloFile::copyData(const std::string& path) {
    std::string copy = engine::files().writablePath() + std::filesystem::path(path).filename().string();
    engine::writeFile(copy, engine::files().read(path).value_or(""));
    return copy;
}

} // namespace melorune
