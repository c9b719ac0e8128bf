#pragma once

#include <memory>

namespace melorune {

class CNetLockInTime;

/// Owns the server-time check and repeats it: at start, every ten seconds, and on waking.
class CGameNet {
public:
    CGameNet();
    ~CGameNet();

    void onEnter();
    void onExit();
    void Update(float dt);
    void AwakeNet();

    /// Whether the time server has vouched for the device clock.
    bool isClockTrusted() const;

private:
    void checkTime();

    std::unique_ptr<CNetLockInTime> m_timeChecker;
    float m_secondsSinceCheck = 0;
};

} // namespace melorune
