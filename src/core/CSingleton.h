#pragma once

#include <atomic>
#include <list>
#include <mutex>

namespace melorune {

/// The base of every lazily made manager: it lists them so that they can be deleted together.
class CSingletonBase {
public:
    CSingletonBase(const CSingletonBase&) = delete;
    CSingletonBase& operator=(const CSingletonBase&) = delete;
    virtual ~CSingletonBase();

    /// Deletes every shared instance, the first made first. A destructor must therefore not use another
    /// singleton, and every thread that uses one must have been joined.
    static void DeleteAll();

protected:
    CSingletonBase() = default;

    /// Hands this object to the instance table, which deletes it in `DeleteAll`.
    void enlist();

    /// Held while an instance is made: the start-up loader makes some beside the main thread.
    static std::recursive_mutex& creationMutex();

private:
    /// The shared instances in the order of their making.
    class CInstanceTable {
    public:
        void add(CSingletonBase* instance);
        void remove(CSingletonBase* instance);
        CSingletonBase* takeFirst();
        static void DeleteInstance(CSingletonBase* instance);

    private:
        std::mutex m_mutex;
        std::list<CSingletonBase*> m_instances;
    };

    static CInstanceTable m_InstanceTbl;
};

/// Gives `T`, which derives from it, one shared instance that is made on first use.
/// Further objects of `T` may live beside it, on the stack for example.
template <typename T>
class CSingleton : public CSingletonBase {
public:
    static T& instance() {
        if (!m_pInstance) {
            const std::scoped_lock lock(creationMutex());
            if (!m_pInstance) {
                CSingleton* const made = new T;
                made->enlist();
                m_pInstance = made;
            }
        }
        return *existing();
    }

    /// The shared instance, or null when nothing has made it yet.
    static T* existing() { return static_cast<T*>(m_pInstance.load()); }

    /// Deletes the shared instance; the next use makes a fresh one.
    static void deleteInstance() { delete m_pInstance.load(); }

protected:
    CSingleton() = default;

    ~CSingleton() override {
        if (m_pInstance == this) {
            m_pInstance = nullptr;
        }
    }

private:
    static inline std::atomic<CSingleton*> m_pInstance = nullptr;
};

} // namespace melorune
