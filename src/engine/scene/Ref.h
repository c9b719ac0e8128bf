#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

template <typename T>
class Ref;

/// The base of objects that `Ref` handles share. An object belongs to one thread at a time.
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

protected:
    RefCounted() = default;
    virtual ~RefCounted() = default;

private:
    template <typename>
    friend class Ref;
    template <typename>
    friend class WeakRef;

    void retain() const { ++m_references; }
    void release() const;
    std::weak_ptr<const void> lifeSign() const;

    // The first reference is the maker's, so that a constructor may hand out handles to its own object.
    mutable int m_references = 1;
    mutable std::shared_ptr<const void> m_lifeSign;
};

/// A handle that keeps an object alive. It converts to and from a plain pointer, which only borrows.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    /// Shares an object that `make` made and that is still alive.
    Ref(T* object) : m_object(object), m_counted(object) { retain(); }

    Ref(const Ref& other) : m_object(other.m_object), m_counted(other.m_counted) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }

    template <typename U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    ~Ref() {
        if (m_counted) {
            m_counted->release();
        }
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

    void reset() { *this = nullptr; }

    /// The same object as a `U`, or null when it is none.
    template <typename U>
    Ref<U> as() const {
        return dynamic_cast<U*>(m_object);
    }

private:
    template <typename U, typename... Arguments>
    friend Ref<U> make(Arguments&&... arguments);

    static Ref adopt(T* made) {
        Ref handle;
        handle.m_object = made;
        handle.m_counted = made;
        return handle;
    }

    void retain() const {
        if (m_counted) {
            m_counted->retain();
        }
    }

    void swap(Ref& other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
    }

    T* m_object = nullptr;
    // Kept apart so that a member handle needs no more than a forward declaration of `T`.
    const RefCounted* m_counted = nullptr;
};

template <typename T, typename... Arguments>
Ref<T> make(Arguments&&... arguments) {
    return Ref<T>::adopt(new T(std::forward<Arguments>(arguments)...));
}

/// A handle that does not keep its object alive, and turns null when the object goes.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;

    WeakRef(T* object) : m_object(object) {
        if (object) {
            m_lifeSign = static_cast<const RefCounted*>(object)->lifeSign();
        }
    }

    template <typename U>
    requires std::convertible_to<U*, T*> WeakRef(const Ref<U>& object) : WeakRef(object.get()) {}

    T* get() const { return m_lifeSign.expired() ? nullptr : m_object; }
    Ref<T> lock() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* m_object = nullptr;
    std::weak_ptr<const void> m_lifeSign;
};

} // namespace engine
