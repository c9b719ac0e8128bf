/*
 * Files each observer under its notification's name, and posts by walking that one list.
 */
#include "engine/scene/NotificationCenter.h"

namespace engine {

Subscription NotificationCenter::observe(std::string_view name,
                                         std::function<void(const std::any&)> observer) {
    return m_observers[std::string(name)].add(std::move(observer));
}

Subscription NotificationCenter::observe(std::string_view name, std::function<void()> observer) {
    return observe(name, [observer = std::move(observer)](const std::any&) { observer(); });
}

void NotificationCenter::post(std::string_view name, const std::any& payload) {
    // `std::less<>` lets the view be looked up without building a string, and posting an
    // unobserved name adds no entry.
    if (const auto found = m_observers.find(name); found != m_observers.end()) {
        found->second.forEach([&](auto& slot) { slot.entry(payload); });
    }
}

} // namespace engine
