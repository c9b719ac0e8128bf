#pragma once

namespace melorune {

/// One of the things that the game can be doing. It prepares its part of the game when entered.
class GameState {
public:
    virtual ~GameState() = default;

    virtual void onEnter() = 0;
    virtual void onExit() { m_exited = true; }

    bool hasExited() const { return m_exited; }

private:
    bool m_exited = false;
};

} // namespace melorune
