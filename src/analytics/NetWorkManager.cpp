#include "analytics/NetWorkManager.h"

#include "engine/io/Text.h"
#include "platform/NativeUtils.h"

namespace melorune {

NetWorkManager::NetWorkManager() : m_status(getStatusByInt(getNetWork())) {}

NetworkStatus NetWorkManager::getStatusByInt(int code) {
    switch (code) {
    case 1:
    case 2:
        return NetworkStatus::Connected;
    case 3:
        return NetworkStatus::ConnectedOther;
    default:
        return NetworkStatus::Offline;
    }
}

int NetWorkManager::getNetWork() {
    return engine::toInt(NativeUtils::getNetWork());
}

void NetWorkManager::notify(int code) {
    const NetworkStatus status = getStatusByInt(code);
    m_status = status;

    // The listeners are told from a copy, so that one may unregister in its callback.
    std::unique_lock lock(m_mutex);
    const auto listeners = m_listeners;
    lock.unlock();
    for (NetWokStateChangeListener* const listener : listeners) {
        listener->onStateChange(status);
    }
}

void NetWorkManager::registerCallback(NetWokStateChangeListener& listener) {
    const std::scoped_lock lock(m_mutex);
    m_listeners.push_back(&listener);
}

void NetWorkManager::unRegisterCallback(NetWokStateChangeListener& listener) {
    const std::scoped_lock lock(m_mutex);
    std::erase(m_listeners, &listener);
}

} // namespace melorune
