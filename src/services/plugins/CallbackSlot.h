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

    [[nodiscard]] engine::Subscription install(Handler handler) {
        m_handler = std::make_shared<Handler>(std::move(handler));
        return engine::Subscription([installed = std::weak_ptr(m_handler)] {
            if (const auto own = installed.lock()) {
                *own = nullptr;
            }
        });
    }

    void clear() { m_handler.reset(); }

    void call(Arguments... arguments) const { invoke(m_handler, arguments...); }

    /// Clears the slot first, so that the handler may install its successor.
    void callOnce(Arguments... arguments) { invoke(std::exchange(m_handler, nullptr), arguments...); }

private:
    static void invoke(const std::shared_ptr<Handler>& handler, Arguments... arguments) {
        if (handler && *handler) {
            // A copy: the handler may end its own subscription.
            const Handler running = *handler;
            running(arguments...);
        }
    }

    std::shared_ptr<Handler> m_handler;
};

} // namespace melorune
