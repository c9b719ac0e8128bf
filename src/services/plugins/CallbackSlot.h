#pragma once

#include "engine/scene/Subscription.h"

#include <functional>
#include <memory>
#include <utility>

namespace melorune {

/// Room for one handler that a screen lends to a plugin while it waits for an answer from the Java side.
/// A later handler replaces an earlier one, and ending a subscription withdraws only its own handler.
template <typename... Arguments>
class CallbackSlot {
public:
    using Handler = std::function<void(Arguments...)>;

    engine::Subscription install(Handler handler) {
        m_entry = std::make_shared<Entry>();
        m_entry->handler = std::move(handler);
        return engine::Subscription(m_entry);
    }

    void clear() { m_entry.reset(); }

    void call(Arguments... arguments) const { invoke(m_entry, arguments...); }

    /// Clears the slot first, so that the handler may install its successor.
    void callOnce(Arguments... arguments) { invoke(std::exchange(m_entry, nullptr), arguments...); }

private:
    struct Entry : engine::Subscription::Link {
        Handler handler;
    };

    /// Holds the entry itself, since its handler may clear the slot.
    static void invoke(std::shared_ptr<Entry> entry, Arguments... arguments) {
        if (entry && entry->active && entry->handler) {
            entry->handler(arguments...);
        }
    }

    std::shared_ptr<Entry> m_entry;
};

} // namespace melorune
