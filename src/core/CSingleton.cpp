/*
 * Keeps the list of shared instances behind `CSingleton` and deletes them in the order they were
 * made.
 */
#include "core/CSingleton.h"

namespace melorune {

CSingletonBase::CInstanceTable CSingletonBase::m_InstanceTbl;

CSingletonBase::~CSingletonBase() {
    m_InstanceTbl.remove(this);
}

void CSingletonBase::DeleteAll() {
    // Each instance leaves the list, and the lock is released, before it is deleted: its
    // destructor calls `remove`, which takes the same non-recursive mutex.
    while (CSingletonBase* const instance = m_InstanceTbl.takeFirst()) {
        CInstanceTable::DeleteInstance(instance);
    }
}

void CSingletonBase::enlist() {
    m_InstanceTbl.add(this);
}

// Recursive, so that a singleton's constructor may itself ask for another singleton.
std::recursive_mutex& CSingletonBase::creationMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void CSingletonBase::CInstanceTable::add(CSingletonBase* instance) {
    const std::scoped_lock lock(m_mutex);
    m_instances.push_back(instance);
}

void CSingletonBase::CInstanceTable::remove(CSingletonBase* instance) {
    const std::scoped_lock lock(m_mutex);
    m_instances.remove(instance);
}

CSingletonBase* CSingletonBase::CInstanceTable::takeFirst() {
    const std::scoped_lock lock(m_mutex);
    if (m_instances.empty()) {
        return nullptr;
    }
    CSingletonBase* const first = m_instances.front();
    m_instances.pop_front();
    return first;
}

void CSingletonBase::CInstanceTable::DeleteInstance(CSingletonBase* instance) {
    delete instance;
}

} // namespace melorune
