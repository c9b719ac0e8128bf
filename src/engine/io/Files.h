#pragma once

#include <filesystem>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

/// Finds and reads assets, and knows the folder that the game may write to. Safe from any thread.
///
/// An absolute name is used as it is. A relative one is looked for below each asset root in turn: in every
/// search path, in the order they were added, and last in the root itself. A leading "assets/", the
/// root's name in an app package, is passed over.
class Files {
public:
    /// Earlier roots hide later ones.
    Files(std::vector<std::filesystem::path> assetRoots, const std::filesystem::path& writableFolder);

    /// Adds a folder relative to the asset roots, such as "res", or an absolute one. A repeat changes
    /// nothing.
    void addSearchPath(std::string_view folder);

    /// The absolute path of the file, or empty text when there is none.
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const;
    /// The names of the files in a folder of the assets, over every root and search path, sorted and each
    /// once.
    std::vector<std::string> list(std::string_view folder) const;
    /// The whole file, text or binary. Logs nothing: the caller knows whether an absence is a fault.
    std::optional<std::string> read(std::string_view name) const;

    /// The absolute path of the writable folder, ending in a slash.
    const std::string& writablePath() const { return m_writablePath; }
    /// Does `writeFile`; a relative name lies in the writable folder.
    bool write(std::string_view name, std::string_view contents) const;

private:
    std::vector<std::filesystem::path> m_assetRoots;
    std::string m_writablePath;
    mutable std::shared_mutex m_mutex;
    std::vector<std::filesystem::path> m_searchPaths;
};

/// The files of the living `IoServices`.
Files& files();

/// The whole of a regular file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Replaces the file in one step, making its folder if need be: a reader, or a crash, finds the old contents
/// or the new and never a part. A failure is logged.
bool writeFile(const std::filesystem::path& path, std::string_view contents);
/// The same without logging, for a caller that reports a failure in its own words: `error` says why.
bool writeFile(const std::filesystem::path& path, std::string_view contents, std::error_code& error);

} // namespace engine
