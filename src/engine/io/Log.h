#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

/// The process-wide log: one line per event, on the standard error stream. Safe from any thread.
namespace engine::log {

enum class Level {
    Debug,   ///< Shown only when MELORUNE_DEBUG is set in the environment.
    Warning, ///< Something failed and the program carries on.
    Content, ///< A file, node, frame or text that the code asked for is missing or malformed.
};

using Sink = std::function<void(Level, const std::string& line)>;

/// Sends all lines to `sink` in place of the standard error stream; an empty sink undoes that.
void setSink(Sink sink);

void write(Level level, const std::string& line);

template <typename... Pieces>
void compose(Level level, const Pieces&... pieces) {
    std::ostringstream line;
    (line << ... << pieces);
    write(level, line.str());
}

template <typename... Pieces>
void debug(const Pieces&... pieces) {
    compose(Level::Debug, pieces...);
}

template <typename... Pieces>
void warning(const Pieces&... pieces) {
    compose(Level::Warning, pieces...);
}

/// Reports unusable content, as in `badContent("sound", path, "no such file")`. The content tests fail on it.
void badContent(std::string_view kind, std::string_view name, std::string_view reason);

} // namespace engine::log
