#pragma once

#include <memory>
#include <utility>

namespace engine {

/// Keeps a timer, listener or observer going, and ends it when destroyed. It may outlive its source, and
/// may be ended from within its own callback.
class [[nodiscard]] Subscription {
public:
    /// What a source and its subscription share.
    struct Link {
        bool active = true;
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Link> link) : m_link(std::move(link)) {}
    Subscription(Subscription&&) noexcept = default;
    ~Subscription() { cancel(); }

    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            cancel();
            m_link = std::move(other.m_link);
        }
        return *this;
    }

    /// False once cancelled, and once a one-off timer has fired.
    bool active() const {
        const auto link = m_link.lock();
        return link && link->active;
    }

    void cancel() {
        if (const auto link = std::exchange(m_link, {}).lock()) {
            link->active = false;
        }
    }

    /// Lets the callback go on for as long as its source lives.
    void detach() { m_link.reset(); }

private:
    std::weak_ptr<Link> m_link;
};

} // namespace engine
