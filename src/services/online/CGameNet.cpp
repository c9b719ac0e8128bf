/*
 * Holds a `CNetLockInTime` from `onEnter()` to `onExit()` and has it ask for the time again as
 * frame time adds up. Without one, checks do nothing and the clock counts as untrusted; a new
 * `onEnter()` starts over with a fresh checker.
 */
#include "services/online/CGameNet.h"

#include "services/online/CNetLockInTime.h"

namespace melorune {
namespace {

constexpr float kCheckEverySeconds = 10;

} // namespace

CGameNet::CGameNet() {
    onEnter();
}

// Defined here because `std::unique_ptr` needs the complete type to delete it, and the header only
// declares it.
CGameNet::~CGameNet() = default;

void CGameNet::onEnter() {
    m_timeChecker = std::make_unique<CNetLockInTime>();
    checkTime();
}

void CGameNet::onExit() {
    m_timeChecker.reset();
}

void CGameNet::Update(float dt) {
    m_secondsSinceCheck += dt;
    if (m_secondsSinceCheck >= kCheckEverySeconds) {
        checkTime();
        // Keeps the overshoot: a sum of 10.3 seconds leaves 0.3 towards the next check.
        m_secondsSinceCheck -= kCheckEverySeconds;
    }
}

void CGameNet::AwakeNet() {
    checkTime();
}

bool CGameNet::isClockTrusted() const {
    return m_timeChecker && m_timeChecker->IsLockinTime();
}

void CGameNet::checkTime() {
    if (m_timeChecker) {
        m_timeChecker->LockinTime();
    }
}

} // namespace melorune
