/*
 * Times the phases of a frame with clock stamps and adds some of them up at each buffer swap. A
 * begin hook stamps its `Phase` and the end hook adds the time since; the phases inside a flush
 * are cleared whenever a flush begins.
 */
#include "core/KPerfWatcher.h"

#include "engine/io/Clock.h"

namespace melorune {

namespace {

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

} // namespace

timeval* KPerfWatcher::OnFlushGlBegin(timeval*) {
    m_quadFill = m_quadDraw = m_customFill = m_glCall = {};
    return begin(m_flush);
}

void KPerfWatcher::OnFlushGlEnd() {
    end(m_flush);
}

void KPerfWatcher::OnSwapBuffer() {
    if (!m_enabled) {
        return;
    }
    // The first swap only opens the count, since measuring may have begun in mid-frame.
    if (m_hasSwapped) {
        ++m_totals.frames;
        // A render of 9,000 microseconds with a visit of 2,000 adds 7,000.
        m_totals.renderWithoutVisit += m_render.last - m_visit.last;
        m_totals.quadDraw += m_quadDraw.total;
        m_totals.glCalls += m_glCall.total;
    }
    m_touch.total = 0;
    m_hasSwapped = true;
}

timeval* KPerfWatcher::begin(Phase& phase) const {
    if (!m_enabled) {
        return nullptr;
    }
    const std::int64_t now = engine::clock::unixMicroseconds();
    phase.began = {now / kMicrosecondsPerSecond, now % kMicrosecondsPerSecond};
    phase.running = true;
    return &phase.began;
}

void KPerfWatcher::end(Phase& phase) {
    // An end whose begin was not timed adds nothing.
    if (!phase.running) {
        return;
    }
    const std::int64_t began = phase.began.tv_sec * kMicrosecondsPerSecond + phase.began.tv_usec;
    phase.running = false;
    phase.last = engine::clock::unixMicroseconds() - began;
    phase.total += phase.last;
    ++phase.count;
}

} // namespace melorune
