/*
 * Collects touches, keys and wheel turns in one queue and hands them out when dispatch runs,
 * through the handle overload for the event's type. A touch goes through begin or carryOn, which
 * work on a Contact holding the receivers that claimed it, and then reaches the multi-touch
 * listeners unless it was swallowed. Fingers are recorded twice: fingersDown follows the feeding,
 * m_contacts what has been dispatched. Handlers may change the tree, end subscriptions, capture or
 * reset while they run, so the loops walk copies and check again who is still listening.
 */
#include "engine/input/Input.h"

#include "engine/scene/NodeActivity.h"
#include "engine/scene/PerformanceHooks.h"
#include "engine/scene/Subscribers.h"

#include <deque>
#include <map>
#include <variant>

namespace engine {
namespace {

enum class Phase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    Phase phase = Phase::Began;
    std::map<int, Vec2> fingers;
};

using Event = std::variant<TouchEvent, Key, Wheel>;

template <typename Handler>
struct Prioritised {
    Handler handler;
    int priority = 0;
};

/// The active slots of a list of prioritised handlers, the lowest priority first.
template <typename Entry>
auto byPriority(Subscribers<Entry>& subscribers) {
    auto slots = subscribers.snapshot();
    std::ranges::stable_sort(slots, {}, [](const auto& slot) { return slot->entry.priority; });
    return slots;
}

/// A one-by-one handler with its owner, which is either a node or a subscription.
struct Receiver {
    std::shared_ptr<const TouchHandler> handler;
    WeakRef<Node> node;
    std::shared_ptr<const Subscription::Link> link;
};

/// A touch in progress.
struct Contact {
    Touch touch;
    std::vector<Receiver> claimants;
    bool swallowed = false;
};

// Must not be asked for Began, which would fall through to the cancelled callback.
template <typename Handler>
const auto& laterCallback(const Handler& handler, Phase phase) {
    return phase == Phase::Moved ? handler.moved : phase == Phase::Ended ? handler.ended : handler.cancelled;
}

} // namespace

class Input::Dispatcher {
public:
    Dispatcher(Node& root, Node& overlay) : m_root(root), m_overlay(overlay) {}

    // Joins the last queued event if that has the same phase and does not hold this finger yet.
    // Moves of fingers 1, 2 and 1 again make two events, {1, 2} and {1}, so both positions of
    // finger 1 are delivered.
    void queueTouch(Phase phase, int id, Vec2 position) {
        auto* event = queue.empty() ? nullptr : std::get_if<TouchEvent>(&queue.back());
        if (!event || event->phase != phase || event->fingers.contains(id)) {
            event = &std::get<TouchEvent>(queue.emplace_back(TouchEvent{phase, {}}));
        }
        event->fingers[id] = position;
    }

    void handle(const TouchEvent& event) {
        const HookScope scope(hooks, &TouchHooks::OnTouchEventBegin, &TouchHooks::OnTouchEventEnd);
        std::vector<Touch> unswallowed;
        for (const auto& [id, position] : event.fingers) {
            const auto contact =
                event.phase == Phase::Began ? begin(id, position) : carryOn(event.phase, id, position);
            if (contact && !contact->swallowed) {
                unswallowed.push_back(contact->touch);
            }
        }
        if (unswallowed.empty()) {
            return;
        }
        for (const auto& slot : byPriority(multiTouchListeners)) {
            const MultiTouchHandler& handler = slot->entry.handler;
            const auto& callback =
                event.phase == Phase::Began ? handler.began : laterCallback(handler, event.phase);
            if (slot->active && callback) {
                callback(unswallowed);
            }
        }
    }

    void handle(Key key) {
        if (offerToNodes(&Node::Activity::keyHandler, Hidden::Included, key)) {
            return;
        }
        for (const auto& slot : keyListeners.snapshot()) {
            if (slot->active && slot->entry(key)) {
                return;
            }
        }
    }

    void handle(const Wheel& wheel) { offerToNodes(&Node::Activity::wheelHandler, Hidden::Skipped, wheel); }

    void cancelContacts() {
        // The event is built in full first, because handling it erases from m_contacts and would
        // break the loop.
        TouchEvent event{Phase::Cancelled, {}};
        for (const auto& [id, contact] : m_contacts) {
            event.fingers[id] = contact->touch.position;
        }
        if (!event.fingers.empty()) {
            handle(event);
        }
    }

    void capture(int id, Node& node) {
        const auto found = m_contacts.find(id);
        if (found == m_contacts.end()) {
            return;
        }
        // The claimants are swapped before the former ones are told, so a callback that captures
        // again finds the new owner in place. A capturing node that was a claimant already hears
        // no cancel. Setting swallowed also withholds the touch from the multi-touch listeners
        // from here on. The shared pointer keeps the contact alive if a callback resets the input.
        const auto contact = found->second;
        contact->swallowed = true;
        for (const Receiver& former : std::exchange(contact->claimants, {receiverOf(node)})) {
            if (former.node.get() != &node) {
                tell(former, Phase::Cancelled, contact->touch);
            }
        }
    }

    std::deque<Event> queue;
    std::map<int, Vec2> fingersDown; ///< As fed, which is ahead of what has been dispatched.
    Subscribers<Prioritised<TouchHandler>> touchListeners;
    Subscribers<Prioritised<MultiTouchHandler>> multiTouchListeners;
    Subscribers<KeyHandler> keyListeners;
    TouchHooks* hooks = nullptr;

private:
    enum class Hidden { Skipped, Included };

    /// Appends the nodes that have the handler, front to back.
    template <typename Handler>
    static void collect(Node& node, Handler Node::Activity::*handler, Hidden hidden,
                        std::vector<Ref<Node>>& found) {
        if (!node.visible() && hidden == Hidden::Skipped) {
            return;
        }
        // This relies on children in ascending z order. With z values -1, 0 and 2 the walk visits
        // 2, 0, the node itself and then -1.
        auto child = node.children().rbegin();
        for (; child != node.children().rend() && (*child)->zOrder() >= 0; ++child) {
            collect(**child, handler, hidden, found);
        }
        if (node.m_activity && *node.m_activity.*handler) {
            found.emplace_back(&node);
        }
        for (; child != node.children().rend(); ++child) {
            collect(**child, handler, hidden, found);
        }
    }

    template <typename Handler, typename Argument>
    bool offerToNodes(Handler Node::Activity::*member, Hidden hidden, const Argument& argument) {
        std::vector<Ref<Node>> nodes;
        collect(m_root, member, hidden, nodes);
        // The nodes were gathered beforehand, so a handler may change the tree. One that has left
        // the scene meanwhile is passed over, and the handler is copied so that it survives being
        // replaced while it runs.
        return std::ranges::any_of(nodes, [&](Node* node) {
            const Handler handler = node->activity().*member;
            return node->inScene() && handler && handler(argument);
        });
    }

    static Receiver receiverOf(Node& node) { return {node.activity().touchHandler, &node, nullptr}; }

    std::vector<Receiver> receivers() {
        std::vector<Ref<Node>> inOverlay;
        std::vector<Ref<Node>> nodes;
        collect(m_overlay, &Node::Activity::touchHandler, Hidden::Skipped, inOverlay);
        collect(m_root, &Node::Activity::touchHandler, Hidden::Skipped, nodes);

        const auto listeners = byPriority(touchListeners);
        std::vector<Receiver> result;
        result.reserve(nodes.size() + listeners.size());
        for (Node* node : nodes) {
            result.push_back(receiverOf(*node));
        }
        auto beforeScene = std::ssize(inOverlay);
        for (const auto& slot : listeners) {
            const auto place = slot->entry.priority < 0 ? result.begin() + beforeScene++ : result.end();
            // The handler pointer shares ownership of the slot, so the handler outlives a
            // subscription that ends during the touch.
            result.insert(place, {{slot, &slot->entry.handler}, {}, slot});
        }
        return result;
    }

    static bool listening(const Receiver& receiver) {
        if (receiver.link) {
            return receiver.link->active;
        }
        // Some touch handler must still be set on the node, not necessarily the same one: after an
        // exchange the touch stays with the handler that claimed it.
        Node* const node = receiver.node.get();
        return node && node->inScene() && receiver.handler && node->activity().touchHandler;
    }

    static void tell(const Receiver& receiver, Phase phase, const Touch& touch) {
        // The lock keeps the node alive through the callback. For a node out of the scene, Ended
        // becomes Cancelled and is delivered, while Moved is dropped by the listening test.
        const Ref<Node> node = receiver.node.lock();
        // A node that has left the scene still hears that the touch is over, so that it is not left pressed.
        if (node && !node->inScene() && phase != Phase::Moved) {
            phase = Phase::Cancelled;
        } else if (!listening(receiver)) {
            return;
        }
        if (receiver.handler && laterCallback(*receiver.handler, phase)) {
            laterCallback(*receiver.handler, phase)(touch);
        }
    }

    std::shared_ptr<Contact> begin(int id, Vec2 position) {
        auto contact = std::make_shared<Contact>(Contact{{id, position, position, position}, {}});
        // Registered before the offers, so that a began callback can capture the touch. If one
        // does, swallowed is set by the time began returns, and the claimant list left by capture
        // is not added to. Otherwise the offers go on until a claimant swallows: if A claims
        // without swallowing and B claims with it, both are kept and C behind them is not asked.
        m_contacts[id] = contact;
        for (const Receiver& receiver : receivers()) {
            if (listening(receiver) && receiver.handler->began && receiver.handler->began(contact->touch) &&
                !contact->swallowed) {
                contact->claimants.push_back(receiver);
                contact->swallowed = receiver.handler->swallows;
            }
            if (contact->swallowed) {
                break;
            }
        }
        return contact;
    }

    std::shared_ptr<Contact> carryOn(Phase phase, int id, Vec2 position) {
        const auto found = m_contacts.find(id);
        if (found == m_contacts.end()) {
            return nullptr;
        }
        auto contact = found->second;
        // A finished contact is removed before its claimants hear of it, so a capture or reset
        // from their callbacks no longer finds it.
        if (phase != Phase::Moved) {
            m_contacts.erase(found);
        }
        // A touch that began at x 10 and moves to 14 has a previous of 10 and a delta of 4; lifted
        // there, its delta is 0.
        contact->touch.previous = std::exchange(contact->touch.position, position);
        // A copy is walked because capture replaces the list. A node that is new to the list hears
        // of the touch from the next event on.
        for (const Receiver& receiver : std::vector(contact->claimants)) {
            // An earlier claimant may have captured the touch.
            if (std::ranges::count(contact->claimants, receiver.handler, &Receiver::handler) > 0) {
                tell(receiver, phase, contact->touch);
            }
        }
        return contact;
    }

    Node& m_root;
    Node& m_overlay;
    std::map<int, std::shared_ptr<Contact>> m_contacts;
};

Input::Input(Node& root, Node& overlay) : m_dispatcher(std::make_unique<Dispatcher>(root, overlay)) {}

Input::~Input() = default;

Subscription Input::listen(TouchHandler handler, int priority) {
    return m_dispatcher->touchListeners.add({std::move(handler), priority});
}

Subscription Input::listenToAll(MultiTouchHandler handler, int priority) {
    return m_dispatcher->multiTouchListeners.add({std::move(handler), priority});
}

Subscription Input::listenToKeys(KeyHandler handler) {
    return m_dispatcher->keyListeners.add(std::move(handler));
}

void Input::capture(int touchId, Node& node) {
    m_dispatcher->capture(touchId, node);
}

void Input::touchDown(int id, Vec2 position) {
    // A finger that comes down twice has lost its lifting on the way.
    touchUp(id);
    m_dispatcher->fingersDown[id] = position;
    m_dispatcher->queueTouch(Phase::Began, id, position);
}

void Input::touchMove(int id, Vec2 position) {
    const auto finger = m_dispatcher->fingersDown.find(id);
    // Moves of a finger that is not down are dropped, such as those of the mouse with no button
    // held.
    if (finger != m_dispatcher->fingersDown.end()) {
        finger->second = position;
        m_dispatcher->queueTouch(Phase::Moved, id, position);
    }
}

void Input::touchUp(int id) {
    // The extracted entry still carries the last position. It is empty for a finger that is not
    // down, so a second lift queues nothing.
    if (const auto finger = m_dispatcher->fingersDown.extract(id)) {
        m_dispatcher->queueTouch(Phase::Ended, id, finger.mapped());
    }
}

void Input::cancelTouches() {
    for (const auto& [id, position] : std::exchange(m_dispatcher->fingersDown, {})) {
        m_dispatcher->queueTouch(Phase::Cancelled, id, position);
    }
}

void Input::releaseKey(Key key) {
    m_dispatcher->queue.emplace_back(key);
}

void Input::turnWheel(Wheel wheel) {
    m_dispatcher->queue.emplace_back(wheel);
}

void Input::dispatch() {
    auto& queue = m_dispatcher->queue;
    // What the handlers feed waits for the next step, and they may reset the queue.
    for (std::size_t left = queue.size(); left > 0 && !queue.empty(); --left) {
        // Taken out before the visit, because a handler may feed the queue or clear it.
        const Event event = std::move(queue.front());
        queue.pop_front();
        std::visit([this](const auto& happening) { m_dispatcher->handle(happening); }, event);
    }
}

void Input::reset() {
    // The contacts are cancelled last, so that what their handlers feed stays queued. A finger
    // whose beginning was still in the queue gets no cancel, as no handler has heard of it.
    m_dispatcher->queue.clear();
    m_dispatcher->fingersDown.clear();
    m_dispatcher->cancelContacts();
}

void Input::setHooks(TouchHooks* hooks) {
    m_dispatcher->hooks = hooks;
}

} // namespace engine
