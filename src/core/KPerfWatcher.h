#pragma once

#include "engine/scene/PerformanceHooks.h"

#include <cstdint>

namespace melorune {

/// A probe that sums where the frames' time goes. Give it to the director as its frame hooks, and to the
/// input as its touch hooks, and call `Enable`.
class KPerfWatcher : public engine::FrameHooks, public engine::TouchHooks {
public:
    /// Times are in microseconds.
    struct Totals {
        int frames = 0;
        std::int64_t renderWithoutVisit = 0;
        std::int64_t quadDraw = 0;
        std::int64_t glCalls = 0;
    };

    void Enable() { m_enabled = true; }
    /// Also forgets everything measured.
    void Disable() { *this = {}; }

    const Totals& totals() const { return m_totals; }
    /// The microseconds spent on touches since the last swap.
    std::int64_t touchTime() const { return m_touch.total; }

    timeval* OnLoopBegin(timeval*) override { return begin(m_loop); }
    void OnLoopEnd() override {}
    timeval* OnDrawSceneBegin(timeval*) override { return nullptr; }
    void OnDrawSceneEnd() override {}
    timeval* OnUpdateBegin(timeval*) override { return begin(m_update); }
    void OnUpdateEnd() override { end(m_update); }
    timeval* OnRenderBegin(timeval*) override { return begin(m_render); }
    void OnRenderEnd() override { end(m_render); }
    timeval* OnRenderClearBegin(timeval*) override { return begin(m_clear); }
    void OnRenderClearEnd() override { end(m_clear); }
    timeval* OnVisitSceneBegin(timeval*) override { return begin(m_visit); }
    void OnVisitSceneEnd() override { end(m_visit); }
    timeval* OnTouchEventBegin(timeval*) override { return begin(m_touch); }
    void OnTouchEventEnd() override { end(m_touch); }

    timeval* OnFlushGlBegin(timeval*) override;
    void OnFlushGlEnd() override;
    timeval* OnFillQuadBegin(timeval*) override { return beginInFlush(m_quadFill); }
    void OnFillQuadEnd() override { end(m_quadFill); }
    timeval* OnDrawQuadBegin(timeval*) override { return beginInFlush(m_quadDraw); }
    void OnDrawQuadEnd() override { end(m_quadDraw); }
    timeval* OnFillCustomBegin(timeval*) override { return beginInFlush(m_customFill); }
    void OnFillCustomEnd() override { end(m_customFill); }
    timeval* OnGlCallBegin(timeval*) override { return beginInFlush(m_glCall); }
    void OnGlCallEnd() override { end(m_glCall); }

    void OnSwapBuffer() override;

private:
    /// One phase of a frame: how long it took the last time, and how often and how long in all.
    struct Phase {
        timeval began{};
        bool running = false;
        std::int64_t last = 0;
        int count = 0;
        std::int64_t total = 0;
    };

    timeval* begin(Phase& phase) const;
    timeval* beginInFlush(Phase& phase) const { return m_flush.running ? begin(phase) : nullptr; }
    static void end(Phase& phase);

    bool m_enabled = false;
    bool m_hasSwapped = false;
    Phase m_loop;
    Phase m_touch;
    Phase m_update;
    Phase m_render;
    Phase m_clear;
    Phase m_visit;
    Phase m_flush;
    Phase m_quadFill;
    Phase m_quadDraw;
    Phase m_customFill;
    Phase m_glCall;
    Totals m_totals;
};

} // namespace melorune
