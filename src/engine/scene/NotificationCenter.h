#pragma once

#include "engine/scene/Subscribers.h"

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Carries named notifications and custom events to whoever observes them, at once. Main thread only.
class NotificationCenter {
public:
    Subscription observe(std::string_view name, std::function<void(const std::any& payload)> observer);
    Subscription observe(std::string_view name, std::function<void()> observer);

    /// Calls the observers of `name` in the order of their arrival. One added meanwhile is not called.
    void post(std::string_view name, const std::any& payload = {});

private:
    std::map<std::string, Subscribers<std::function<void(const std::any&)>>, std::less<>> m_observers;
};

/// The living director's notification centre.
NotificationCenter& notifications();

} // namespace engine
