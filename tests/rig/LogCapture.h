#pragma once

#include "engine/io/Log.h"

#include <mutex>
#include <thread>
#include <vector>

namespace melorune {

/// Collects the log's warnings and bad-content lines while it lives. One lives at a time.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> lines() const;
    std::vector<std::string> badContent() const;
    /// How many lines hold `text`.
    int count(std::string_view text) const;
    /// The threads that wrote the lines which hold `text`, one for each line.
    std::vector<std::thread::id> writersOf(std::string_view text) const;
    void clear();

private:
    struct Line {
        std::string text;
        std::thread::id writer;
    };

    mutable std::mutex m_mutex;
    std::vector<Line> m_lines;
    std::vector<std::string> m_badContent;
};

} // namespace melorune
