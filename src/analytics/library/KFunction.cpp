#include "analytics/library/KFunction.h"

#include "engine/io/Files.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>

namespace melorune {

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
    return engine::writeFile(path, bytes) && chmod(path.c_str(), S_IRWXU) == 0;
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
