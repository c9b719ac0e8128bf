#pragma once

#include "core/CSingleton.h"
#include "core/states/GameState.h"
#include "engine/scene/Subscription.h"

#include <memory>

namespace melorune {

/// Holds the current game state. A change is deferred, so that whoever asks for it is not torn down in
/// mid-call: the old state exits at once, and the new one is entered by a timer.
class GameStateController : public CSingleton<GameStateController> {
public:
    static GameStateController& shared() { return instance(); }

    /// The very first state is entered at once. A state that is still pending is dropped for the new one.
    void changeState(std::unique_ptr<GameState> next);

    GameState* current() const { return m_current.get(); }
    bool isChanging() const { return m_pending != nullptr; }

private:
    void onChangeState();

    std::unique_ptr<GameState> m_current;
    std::unique_ptr<GameState> m_pending;
    engine::Subscription m_poll;
};

} // namespace melorune
