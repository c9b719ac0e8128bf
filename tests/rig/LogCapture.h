#pragma once

#include "engine/io/Log.h"

#include <mutex>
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
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_badContent;
};

} // namespace melorune
