#pragma once

#include "engine/input/Events.h"
#include "engine/scene/Subscription.h"

#include <map>
#include <memory>
#include <optional>

namespace melorune {

class RowNode;

/// Turns the player's touches into tap commands for the rows as they were last shown. It is forgiving: a
/// tile reaches some way beyond its edges, and further as the board speeds up.
class BoardTouches {
public:
    /// Listens for as long as it lives. `displayTime` is the game time that the board shows.
    explicit BoardTouches(const float& displayTime);
    BoardTouches(const BoardTouches&) = delete;
    BoardTouches& operator=(const BoardTouches&) = delete;

    /// Forgets the fingers that are down: their lifting goes unseen while the run is dead.
    void forgetFingers() { m_fingers.clear(); }

private:
    struct Finger {
        std::shared_ptr<RowNode> heldRow;
        float referenceX = 0;
        bool sliding = false;
    };

    /// A point of the table.
    struct Spot {
        int column = 0;
        float height = 0; ///< In rows above the bottom row's lower edge.
    };

    void touchBegan(std::span<const engine::Touch> touches);
    void touchMoved(const engine::Touch& touch);
    void touchEnd(const engine::Touch& touch);
    void touchCancel(const engine::Touch& touch);
    void touchOnce(const engine::Touch& touch, bool isSlide);
    /// Queues the end of the hold of the finger's row, if it holds one.
    void letGo(Finger& finger) const;

    bool checkTouchedBounus(Spot spot) const;
    static RowNode* rowAt(Spot spot);
    static std::optional<float> ratioIn(const RowNode& row, Spot spot, bool isSlide);

    const float& m_displayTime;
    std::map<int, Finger> m_fingers;
    engine::Subscription m_listener;
};

} // namespace melorune
