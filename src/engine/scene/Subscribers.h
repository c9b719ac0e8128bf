#pragma once

#include "engine/scene/Subscription.h"

#include <memory>
#include <vector>

namespace engine {

/// The source's side of subscriptions: entries in order of arrival, which may come and go during a walk.
template <typename Entry>
class Subscribers {
public:
    struct Slot : Subscription::Link {
        explicit Slot(Entry value) : entry(std::move(value)) {}
        Entry entry;
    };

    Subscription add(Entry entry) {
        sweep();
        return Subscription(m_slots.emplace_back(std::make_shared<Slot>(std::move(entry))));
    }

    /// Calls `visit(Slot&)` for each entry that was there at the start and is still active at its turn.
    template <typename Visit>
    void forEach(Visit visit) {
        sweep();
        ++m_walks;
        for (std::size_t index = 0, count = m_slots.size(); index < count; ++index) {
            if (Slot& slot = *m_slots[index]; slot.active) {
                visit(slot);
            }
        }
        --m_walks;
    }

    /// The entries that are active now, for a walk in another order.
    std::vector<std::shared_ptr<Slot>> snapshot() {
        sweep();
        return m_slots;
    }

private:
    void sweep() {
        if (m_walks > 0) {
            return;
        }
        // Ended entries die after the list is whole again: what they captured may subscribe as it goes.
        std::vector<std::shared_ptr<Slot>> ended;
        for (auto& slot : m_slots) {
            if (!slot->active) {
                ended.push_back(std::move(slot));
            }
        }
        std::erase(m_slots, nullptr);
    }

    std::vector<std::shared_ptr<Slot>> m_slots;
    int m_walks = 0;
};

} // namespace engine
