#pragma once

#include "core/CSingleton.h"

#include <memory>

namespace melorune {

/// Gives `T`, which derives from it, one shared instance that is made on first use, from any thread.
/// If `T` has an `Initialize` step and that fails, there is no instance and no second attempt, until
/// `CSingletonBase::DeleteAll` clears the slate.
template <typename T>
class KSingleton {
public:
    KSingleton(const KSingleton&) = delete;
    KSingleton& operator=(const KSingleton&) = delete;

    /// The shared instance, or null when it failed to initialise.
    static T* tryInstance() { return Slot::instance().m_pInstance.get(); }

    /// The shared instance of a class that cannot fail to initialise.
    static T& instance() { return *tryInstance(); }

    /// The shared instance, or null when nothing has made it yet.
    static T* existing() {
        const Slot* const slot = Slot::existing();
        return slot != nullptr ? slot->m_pInstance.get() : nullptr;
    }

protected:
    KSingleton() = default;
    ~KSingleton() = default;

private:
    /// Remembers the outcome of the one attempt, a failed one too.
    struct Slot : CSingleton<Slot> {
        const std::unique_ptr<T> m_pInstance = createInstance();
    };

    static std::unique_ptr<T> createInstance() {
        auto made = std::make_unique<T>();
        if constexpr (requires { made->Initialize(); }) {
            if (!made->Initialize()) {
                return nullptr;
            }
        }
        return made;
    }
};

} // namespace melorune
