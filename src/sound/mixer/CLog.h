#pragma once

namespace melorune {

/// The mixer's notes on how it runs, in the process-wide log under a tag of their own.
class CLog {
public:
    /// Formats as `printf` does; a text longer than the mixer's log buffer is cut short.
    [[gnu::format(printf, 1, 2)]] static void log(const char* format, ...);
};

} // namespace melorune
