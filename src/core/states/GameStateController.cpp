/*
 * changeState tells the current state to exit and parks its successor in m_pending. A repeating
 * timer then calls onChangeState, which swaps the two once the old state reports that it has
 * exited, and stops the timer.
 */
#include "core/states/GameStateController.h"

#include "engine/scene/Scheduler.h"

namespace melorune {
namespace {

constexpr float kPollSeconds = 0.0001f;

} // namespace

void GameStateController::changeState(std::unique_ptr<GameState> next) {
    if (!next) {
        return;
    }
    if (!m_current) {
        m_current = std::move(next);
        m_current->onEnter();
        return;
    }
    // Runs again on the same state if another change is requested before the swap, so an override
    // of onExit must stand repeated calls.
    m_current->onExit();
    m_pending = std::move(next);
    m_poll = engine::scheduler().every(kPollSeconds, [this] { onChangeState(); });
}

void GameStateController::onChangeState() {
    // The exit flag is private to GameState, so an override of onExit has to call the base
    // version; otherwise this test holds the change up for good.
    if (!m_pending || !m_current->hasExited()) {
        return;
    }
    m_current = std::move(m_pending);
    // Before `onEnter`, which may ask for the next change.
    m_poll.cancel();
    m_current->onEnter();
}

} // namespace melorune
