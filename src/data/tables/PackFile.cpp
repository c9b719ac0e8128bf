/*
 * Inflates packed tables into strings in memory, and hands bytes that are packed already to the
 * file layer as they are.
 */
#include "data/tables/PackFile.h"

#include "engine/io/Files.h"

#include <zlib.h>

#include <vector>

namespace melorune {

namespace {

constexpr uLongf kLargestTable = 2'145'728;

} // namespace

std::optional<std::string> readPackFile(const std::string& path) {
    // A missing file becomes an empty stream, which fails to inflate and so ends as nothing too.
    const std::string packed = engine::files().read(path).value_or("");
    const std::vector<Bytef> stream(packed.rbegin(), packed.rend());
    std::vector<Bytef> table(kLargestTable);
    // Goes in as the room available and comes back as the number of bytes inflated.
    uLongf length = table.size();
    if (uncompress(table.data(), &length, stream.data(), stream.size()) != Z_OK) {
        return std::nullopt;
    }
    return std::string(table.data(), table.data() + length);
}

bool writePackFile(const std::string& path, std::string_view packed) {
    return engine::writeFile(path, packed);
}

bool isFileExist(const std::string& name) {
    return engine::readFile(engine::files().writablePath() + name).has_value();
}

} // namespace melorune
