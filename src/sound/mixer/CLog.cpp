/*
 * Formats a message into a fixed buffer on the stack and hands it to the engine's debug log.
 */
#include "sound/mixer/CLog.h"

#include "engine/io/Log.h"

#include <array>
#include <cstdarg>
#include <cstdio>

namespace melorune {
namespace {

/// With its terminator.
constexpr std::size_t kLineBytes = 16381;
constexpr const char* kTag = "wavemix-info";

} // namespace

void CLog::log(const char* format, ...) {
    std::array<char, kLineBytes> line{};
    va_list arguments;
    va_start(arguments, format);
    // The size includes the terminator, so at most 16380 characters are kept.
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    engine::log::debug(kTag, ": ", line.data());
}

} // namespace melorune
