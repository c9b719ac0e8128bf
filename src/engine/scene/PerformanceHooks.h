#pragma once

#include <sys/time.h>

namespace engine {

/// Called around each phase of a frame. A `Begin` hook is given null, and may answer the time it noted.
class FrameHooks {
public:
    virtual ~FrameHooks() = default;

    /// A whole step, and within it the timers and actions.
    virtual timeval* OnLoopBegin(timeval*) { return nullptr; }
    virtual void OnLoopEnd() {}
    virtual timeval* OnUpdateBegin(timeval*) { return nullptr; }
    virtual void OnUpdateEnd() {}

    /// A whole drawing; within it the render pass, which clears, visits the scene and flushes.
    virtual timeval* OnDrawSceneBegin(timeval*) { return nullptr; }
    virtual void OnDrawSceneEnd() {}
    virtual timeval* OnRenderBegin(timeval*) { return nullptr; }
    virtual void OnRenderEnd() {}
    virtual timeval* OnRenderClearBegin(timeval*) { return nullptr; }
    virtual void OnRenderClearEnd() {}
    virtual timeval* OnVisitSceneBegin(timeval*) { return nullptr; }
    virtual void OnVisitSceneEnd() {}
    virtual timeval* OnFlushGlBegin(timeval*) { return nullptr; }
    virtual void OnFlushGlEnd() {}

    /// Within a flush, for each batch: setting its clip, setting its texture and blend, and handing over its
    /// triangles; then, once, the calls to the graphics driver.
    virtual timeval* OnFillCustomBegin(timeval*) { return nullptr; }
    virtual void OnFillCustomEnd() {}
    virtual timeval* OnFillQuadBegin(timeval*) { return nullptr; }
    virtual void OnFillQuadEnd() {}
    virtual timeval* OnDrawQuadBegin(timeval*) { return nullptr; }
    virtual void OnDrawQuadEnd() {}
    virtual timeval* OnGlCallBegin(timeval*) { return nullptr; }
    virtual void OnGlCallEnd() {}

    virtual void OnSwapBuffer() {}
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
