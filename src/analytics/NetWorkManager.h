#pragma once

#include "analytics/library/KSingleton.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace melorune {

/// The device's network as reports name it. Which kinds of connection the two are is the Java side's affair.
enum class NetworkStatus { Connected = 1, ConnectedOther = 3, Offline = 4 };

/// Is told of every change of the network, on the thread that reports it.
class NetWokStateChangeListener {
public:
    virtual ~NetWokStateChangeListener() = default;
    virtual void onStateChange(NetworkStatus status) = 0;
};

/// Keeps the network status that the Java side last reported. Safe from any thread.
class NetWorkManager : public KSingleton<NetWorkManager> {
public:
    NetWorkManager();

    NetworkStatus getCurrentWorkStatus() const { return m_status; }

    /// The status for one of the Java side's codes.
    static NetworkStatus getStatusByInt(int code);

    /// Asks the Java side for its code; 0 when the answer is no number.
    static int getNetWork();

    /// Takes a new code from the Java side and tells the listeners in the order of their registration.
    void notify(int code);

    /// The listener is not owned, and must be unregistered before it goes.
    void registerCallback(NetWokStateChangeListener& listener);
    void unRegisterCallback(NetWokStateChangeListener& listener);

private:
    std::atomic<NetworkStatus> m_status;
    std::mutex m_mutex;
    std::vector<NetWokStateChangeListener*> m_listeners;
};

} // namespace melorune
