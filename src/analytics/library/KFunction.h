#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace melorune {

/// The standard CRC-32 of the bytes, continued from `crc`.
std::uint32_t CRC32(std::uint32_t crc, std::string_view bytes);

/// The file functions of the analytics library, and its two folders.
class KFunction {
public:
    static std::optional<std::string> LoadFileToBuffer(const std::string& path);
    /// Reads exactly `size` bytes, which must be at least one, from an open descriptor.
    static std::optional<std::string> LoadFileToBuffer(int descriptor, int size);
    enum class Written { Yes, NameTaken, No };

    /// Replaces the file in one step with one that only its owner may read.
    static bool WriteBufferToFile(const std::string& path, std::string_view bytes);
    /// The same, but never over an existing file: another writer, in this process or another, has that name.
    static Written WriteNewFile(const std::string& path, std::string_view bytes);
    /// Deletes the drafts in the folder that a killed writer left behind; a living writer's drafts stay.
    static void RemoveStaleDrafts(const std::string& folder);
    static bool DeleteFile(const std::string& path);

    /// The folder of the packaged format and control files, ending in a slash. It is set before any is read.
    static const std::string& GetModulePath() { return m_strFilePath; }
    static void SetModulePath(const std::string& path) { m_strFilePath = path + '/'; }

    /// The cache folder, ending in a slash. Touches no file, so it costs a reporting thread nothing.
    static std::string cacheFolder();
    /// The same, made if need be.
    static std::string GetVexloCacheDirectory();

private:
    static inline std::string m_strFilePath = "/mnt/sdcard/kvexlo/";
};

namespace KVexloFile {

/// Copies a packaged file into the writable folder and gives the copy's path. A missing file gives an empty
/// copy.
std::string copyData(const std::string& path);

} // namespace KVexloFile

} // namespace melorune
