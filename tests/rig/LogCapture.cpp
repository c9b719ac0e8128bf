/*
 * Takes over the log's sink while it lives and keeps the lines for a test to query. Lines may come
 * from several threads, so one mutex guards both lists, and the readers return copies that later
 * logging cannot change.
 */
#include "rig/LogCapture.h"

#include <algorithm>

namespace melorune {

using engine::log::Level;

LogCapture::LogCapture() {
    // The sink holds `this`, so the destructor has to replace it before the lists go.
    engine::log::setSink([this](Level level, const std::string& line) {
        const std::scoped_lock lock(m_mutex);
        if (level != Level::Debug) {
            m_lines.push_back({line, std::this_thread::get_id()});
        }
        if (level == Level::Content) {
            m_badContent.push_back(line);
        }
    });
}

LogCapture::~LogCapture() {
    engine::log::setSink({});
}

std::vector<std::string> LogCapture::lines() const {
    const std::scoped_lock lock(m_mutex);
    std::vector<std::string> texts;
    texts.reserve(m_lines.size());
    for (const Line& line : m_lines) {
        texts.push_back(line.text);
    }
    return texts;
}

std::vector<std::string> LogCapture::badContent() const {
    const std::scoped_lock lock(m_mutex);
    return m_badContent;
}

// Counts lines, not occurrences: a line that holds the text twice counts once. It takes no lock
// itself, because lines() does and the mutex is not recursive.
int LogCapture::count(std::string_view text) const {
    const auto holdsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(lines(), holdsText));
}

// Gives one id for each matching line, oldest first, so a thread that wrote two of them appears
// twice.
std::vector<std::thread::id> LogCapture::writersOf(std::string_view text) const {
    const std::scoped_lock lock(m_mutex);
    std::vector<std::thread::id> writers;
    for (const Line& line : m_lines) {
        if (line.text.find(text) != std::string::npos) {
            writers.push_back(line.writer);
        }
    }
    return writers;
}

void LogCapture::clear() {
    const std::scoped_lock lock(m_mutex);
    m_lines.clear();
    m_badContent.clear();
}

} // namespace melorune
