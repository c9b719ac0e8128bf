/*
 * Holds the parts of the player's store that need more than a plain read or write: the shared
 * object, the built-in world rank, the purchase count and the diamond balance. The balance passes
 * through a cipher made on first use from the install time.
 */
#include "data/player/CUserData.h"

#include "data/CDataManager.h"
#include "data/player/KCryptFile.h"
#include "engine/io/Clock.h"
#include "engine/io/Store.h"
#include "engine/io/Text.h"

#include <algorithm>

namespace melorune {

namespace {

constexpr const char* kDiamondKey = "Puertea";
constexpr const char* kPurchaseCountKey = "RechargeTotal";

} // namespace

const char* const CUserData::kBuiltInWorldRank =
    R"({"mode_info":[{"amount":10572,"global":true,"first":"0",)"
    R"("sections":"2.235,3.453,4.235,5.829,6.578,7.596,8.679,9.124,9.568,9.999",)"
    R"("correct":1,"mode":901,"players":1},{"amount":10572,"global":true,"first":"12",)"
    R"("sections":"3.235,3.653,4.235,5.829,6.578,7.596,8.679,9.124,10.568,11.999",)"
    R"("correct":200,"mode":902,"players":0}],"mode_count":2})";

CUserData& CUserData::instance() {
    return CDataManager::instance().GetDynamicDataMgr();
}

CUserData::CUserData() = default;

// Defined here, where `KCryptFile` is complete, because destroying `m_cipher` needs its full type.
CUserData::~CUserData() = default;

int CUserData::now() {
    return static_cast<int>(engine::clock::unixSeconds());
}

int CUserData::GetRecharge() const {
    return stored::Key<int>{kPurchaseCountKey}.read();
}

void CUserData::SetRecharge(int purchases) {
    stored::Key<int>{kPurchaseCountKey}.write(std::max(purchases, 0));
}

int CUserData::GetDiamond() {
    const engine::Bytes container = engine::store().getBytes(kDiamondKey);
    // No key is made for an absent balance: on a first launch the install time may not be stored yet.
    if (container.empty()) {
        return 0;
    }
    // The bytes are copied by range, so zero bytes inside the container do not cut it short.
    return engine::toInt(
        getCryptFile().Decrypt(std::string(container.begin(), container.end())).value_or(""));
}

void CUserData::SetDiamond(int diamonds) {
    const std::string container = getCryptFile().Crypt(std::to_string(diamonds));
    engine::store().setBytes(kDiamondKey, {container.begin(), container.end()});
    engine::store().flush();
}

const KCryptFile& CUserData::getCryptFile() {
    // The key is fixed by the first call; an install time stored later does not reach this cipher.
    if (!m_cipher) {
        m_cipher = std::make_unique<KCryptFile>();
        m_cipher->Init(std::to_string(GetInstallTime()));
    }
    return *m_cipher;
}

} // namespace melorune
