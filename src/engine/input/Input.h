#pragma once

#include "engine/input/Events.h"
#include "engine/scene/Subscription.h"

#include <memory>

namespace engine {

class Node;
class TouchHooks;

/// Queues what the window or a test feeds it, and hands it to the handlers at the next step. A new touch is
/// offered to the overlay, the handlers of negative priority, the scene's nodes front to back, the other
/// handlers, and last to those that take all touches at once. Main thread only.
class Input {
public:
    Input(Node& root, Node& overlay);
    ~Input();

    /// Handlers that belong to no node; the lowest priority goes first. Nodes have `setTouchHandler`.
    Subscription listen(TouchHandler handler, int priority);
    Subscription listenToAll(MultiTouchHandler handler, int priority = 0);
    /// Hears the keys that no node kept.
    Subscription listenToKeys(KeyHandler handler);

    /// Gives a touch in progress to the node's handler alone, without calling its `began`; for all others
    /// that had claimed it, it is cancelled. This is how a list takes a drag away from a button.
    void capture(int touchId, Node& node);

    // Feeding. Touches of one kind that follow each other within a step make one event.

    void touchDown(int id, Vec2 position);
    void touchMove(int id, Vec2 position);
    /// Lifts the finger where it last was.
    void touchUp(int id);
    void cancelTouches();
    void releaseKey(Key key);
    void turnWheel(Wheel wheel);

    /// Hands out what has been queued.
    void dispatch();
    /// Forgets what has been queued, and cancels the touches in progress at once.
    void reset();

    /// Null removes them.
    void setHooks(TouchHooks* hooks);

private:
    class Dispatcher;

    std::unique_ptr<Dispatcher> m_dispatcher;
};

/// The living director's input.
Input& input();

} // namespace engine
