/*
 * Resolves asset names to paths on disk, and reads and replaces whole files. The asset roots are
 * made absolute at construction and stay fixed, so only the search paths need the lock: lookups
 * share it, adding a path takes it alone. A name that is not found becomes an empty path, which
 * then reads as nothing. Writing fills a draft beside the target and renames it over the target.
 */
#include "engine/io/Files.h"

#include "engine/io/Log.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

fs::path absolute(const fs::path& path) {
    std::error_code error;
    return fs::absolute(path, error).lexically_normal();
}

/// A name beside `path` that no other writer, in this process or another, is using.
fs::path draftName(const fs::path& path) {
    // The process id tells processes apart and the counter tells writes within one apart: "a.json"
    // gives "a.json.draft-812-0", then "a.json.draft-812-1".
    static std::atomic<unsigned> count = 0;
    return path.string() + ".draft-" + std::to_string(getpid()) + "-" + std::to_string(count++);
}

} // namespace

Files::Files(std::vector<fs::path> assetRoots, const fs::path& writableFolder)
    : m_assetRoots(std::move(assetRoots)), m_writablePath(engine::absolute(writableFolder) / "") {
    for (fs::path& root : m_assetRoots) {
        // The qualifier is needed: for a path argument, plain `absolute` would also find the one
        // in `std::filesystem`.
        root = engine::absolute(root);
    }
    std::error_code error;
    fs::create_directories(m_writablePath, error);
}

void Files::addSearchPath(std::string_view folder) {
    // The added slash makes "res" and "res/" equal, so a repeat is caught in either spelling.
    const fs::path path = fs::path(folder) / "";
    const std::scoped_lock lock(m_mutex);
    if (std::ranges::find(m_searchPaths, path) == m_searchPaths.end()) {
        m_searchPaths.push_back(path);
    }
}

std::string Files::fullPath(std::string_view name) const {
    constexpr std::string_view kPackageRoot = "assets/";
    const fs::path wanted(name.starts_with(kPackageRoot) ? name.substr(kPackageRoot.size()) : name);
    if (wanted.is_absolute()) {
        return isFile(wanted) ? wanted.string() : std::string();
    }
    const std::shared_lock lock(m_mutex);
    for (const fs::path& root : m_assetRoots) {
        for (const fs::path& folder : m_searchPaths) {
            // Joining an absolute folder drops the root, which is how absolute search paths work
            // here.
            if (const fs::path candidate = root / folder / wanted; isFile(candidate)) {
                return candidate;
            }
        }
        if (isFile(root / wanted)) {
            return root / wanted;
        }
    }
    return {};
}

bool Files::exists(std::string_view name) const {
    return !fullPath(name).empty();
}

std::vector<std::string> Files::list(std::string_view folder) const {
    std::vector<std::string> names;
    const auto addFilesOf = [&names](const fs::path& path) {
        std::error_code error;
        for (fs::directory_iterator entry(path, error); !error && entry != fs::directory_iterator();
             entry.increment(error)) {
            if (isFile(entry->path())) {
                names.push_back(entry->path().filename());
            }
        }
    };
    const std::shared_lock lock(m_mutex);
    for (const fs::path& root : m_assetRoots) {
        for (const fs::path& searched : m_searchPaths) {
            addFilesOf(root / searched / folder);
        }
        addFilesOf(root / folder);
    }
    // `std::unique` drops only neighbouring duplicates, so the sort has to come first.
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::optional<std::string> Files::read(std::string_view name) const {
    return readFile(fullPath(name));
}

bool Files::write(std::string_view name, std::string_view contents) const {
    return writeFile(fs::path(m_writablePath) / name, contents);
}

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream file;
    if (isFile(path)) {
        file.open(path, std::ios::binary);
    }
    // One piece holds an ordinary file; those under /proc do not know their size and may take more.
    constexpr std::streamsize kSmallestPiece = 1 << 12;
    std::error_code unknown;
    // When the size is unknown, `file_size` gives the largest unsigned value, and adding 1 wraps
    // it to 0, so the smallest piece applies. The extra byte lets the first read meet the end:
    // 5000 bytes are asked for as 5001, which sets end-of-file and ends the loop.
    const auto pieceSize =
        std::max(static_cast<std::streamsize>(fs::file_size(path, unknown) + 1), kSmallestPiece);
    std::string contents;
    while (file.is_open() && file) {
        const std::size_t filled = contents.size();
        contents.resize(filled + pieceSize);
        file.read(contents.data() + filled, pieceSize);
        contents.resize(filled + static_cast<std::size_t>(file.gcount()));
    }
    // A file that was never opened has no end-of-file mark, so it fails here, while an empty file
    // succeeds with empty text.
    if (!file.eof() || file.bad()) {
        return std::nullopt;
    }
    return contents;
}

bool writeFile(const fs::path& path, std::string_view contents) {
    std::error_code error;
    if (!writeFile(path, contents, error)) {
        log::warning(path, " could not be written: ", error.message());
        return false;
    }
    return true;
}

bool writeFile(const fs::path& path, std::string_view contents, std::error_code& error) {
    fs::create_directories(path.parent_path(), error);

    const fs::path draft = draftName(path);
    std::ofstream file(draft, std::ios::binary);
    file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // Closing writes out what is still buffered, so a full disk shows in the stream state before
    // the rename.
    file.close();
    if (file) {
        fs::rename(draft, path, error);
    } else {
        // A zero code would read as success below, hence the fallback to `EIO`.
        error.assign(errno != 0 ? errno : EIO, std::generic_category());
    }
    if (error) {
        // A separate code keeps the removal from overwriting the reason that the caller is given.
        std::error_code ignored;
        fs::remove(draft, ignored);
        return false;
    }
    return true;
}

} // namespace engine
