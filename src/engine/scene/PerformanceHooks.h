#pragma once

#include <sys/time.h>

namespace engine {

/// Called around each phase of a frame. A `Begin` hook is given null, and may answer the time it noted.
class FrameHooks {
public:
    virtual ~FrameHooks() = default;

    /// A whole step, and within it the timers and actions.
    virtual timeval* OnLoopBegin(timeval*) = 0;
    virtual void OnLoopEnd() = 0;
    virtual timeval* OnUpdateBegin(timeval*) = 0;
    virtual void OnUpdateEnd() = 0;

    /// A whole drawing; within it the render pass, which clears, visits the scene and flushes.
    virtual timeval* OnDrawSceneBegin(timeval*) = 0;
    virtual void OnDrawSceneEnd() = 0;
    virtual timeval* OnRenderBegin(timeval*) = 0;
    virtual void OnRenderEnd() = 0;
    virtual timeval* OnRenderClearBegin(timeval*) = 0;
    virtual void OnRenderClearEnd() = 0;
    virtual timeval* OnVisitSceneBegin(timeval*) = 0;
    virtual void OnVisitSceneEnd() = 0;
    virtual timeval* OnFlushGlBegin(timeval*) = 0;
    virtual void OnFlushGlEnd() = 0;

    /// Within a flush, for each batch: setting its clip, setting its texture and blend, and handing over its
    /// triangles; then, once, the calls to the graphics driver.
    virtual timeval* OnFillCustomBegin(timeval*) = 0;
    virtual void OnFillCustomEnd() = 0;
    virtual timeval* OnFillQuadBegin(timeval*) = 0;
    virtual void OnFillQuadEnd() = 0;
    virtual timeval* OnDrawQuadBegin(timeval*) = 0;
    virtual void OnDrawQuadEnd() = 0;
    virtual timeval* OnGlCallBegin(timeval*) = 0;
    virtual void OnGlCallEnd() = 0;

    virtual void OnSwapBuffer() = 0;
};

/// Called around the dispatch of each touch event.
class TouchHooks {
public:
    virtual ~TouchHooks() = default;

    virtual timeval* OnTouchEventBegin(timeval*) = 0;
    virtual void OnTouchEventEnd() = 0;
};

/// Calls a pair of hooks around its own lifetime; does nothing without hooks.
template <typename Hooks>
class HookScope {
public:
    HookScope(Hooks* hooks, timeval* (Hooks::*begin)(timeval*), void (Hooks::*end)())
        : m_hooks(hooks), m_end(end) {
        if (m_hooks) {
            (m_hooks->*begin)(nullptr);
        }
    }

    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;

    ~HookScope() {
        if (m_hooks) {
            (m_hooks->*m_end)();
        }
    }

private:
    Hooks* m_hooks;
    void (Hooks::*m_end)();
};

} // namespace engine
