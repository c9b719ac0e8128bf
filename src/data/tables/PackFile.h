#pragma once

#include <optional>
#include <string>
#include <string_view>

// Packed tables: a zlib stream with its bytes in reverse order.
namespace melorune {

/// The inflated contents; nothing when the file is missing or damaged, or holds more than about 2 MB.
std::optional<std::string> readPackFile(const std::string& path);

/// Writes bytes that are packed already.
bool writePackFile(const std::string& path, std::string_view packed);

/// Whether the writable folder holds a readable file of that name.
bool isFileExist(const std::string& name);

} // namespace melorune
