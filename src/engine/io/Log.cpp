/*
 * Passes each line to the installed sink or, without one, to standard error, under one mutex. The
 * sink runs while that mutex is held, so it must not log or call `setSink` itself.
 */
#include "engine/io/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine::log {
namespace {

struct Output {
    std::mutex mutex;
    Sink sink;
    bool showsDebug = std::getenv("MELORUNE_DEBUG") != nullptr;
};

// Never destroyed, so that destructors which run at process exit can still log.
Output& output() {
    static auto* const instance = new Output;
    return *instance;
}

} // namespace

void setSink(Sink sink) {
    const std::scoped_lock lock(output().mutex);
    output().sink = std::move(sink);
}

void write(Level level, const std::string& line) {
    const std::scoped_lock lock(output().mutex);
    // A sink gets debug lines too; the environment variable matters only for standard error.
    if (output().sink) {
        output().sink(level, line);
    } else if (level != Level::Debug || output().showsDebug) {
        std::fprintf(stderr, "melorune: %s\n", line.c_str());
    }
}

void badContent(std::string_view kind, std::string_view name, std::string_view reason) {
    compose(Level::Content, kind, " \"", name, "\": ", reason);
}

} // namespace engine::log
