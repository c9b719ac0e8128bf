/*
 * Looks up tuning values by passing each key, with one fixed kind and section, to `NativeUtils`.
 * Two things are not asked for anew each time: the device's bucket, read once on construction, and
 * the pair of ad types, which `getIOSADType` picks from stored keys and then remembers.
 */
#include "platform/CCloudData.h"

#include "data/CDataManager.h"
#include "data/player/StoredKey.h"
#include "engine/io/Text.h"
#include "platform/NativeUtils.h"

namespace melorune {

namespace {

constexpr int kConfigurationKind = 2;
constexpr const char* kSection = "section_probability";

constexpr const char* kDefaultAdTypes = "1,2";
constexpr std::size_t kAdTypesInTwoPairs = 4;

} // namespace

CCloudData& CCloudData::instance() {
    return CDataManager::instance().GetCouldDataMgr();
}

CCloudData::CCloudData() : m_deviceBucket(NativeUtils::getAndroidIdLast()) {}

int CCloudData::getIntValue(const char* key, int fallback) const {
    return NativeUtils::getCloudIntValue(kConfigurationKind, kSection, key, fallback);
}

int CCloudData::getLongValue(const char* key, int fallback) const {
    return NativeUtils::getCloudLongValue(kConfigurationKind, kSection, key, fallback);
}

bool CCloudData::getBoolValue(const char* key, bool fallback) const {
    return NativeUtils::getCloudBoolValue(kConfigurationKind, kSection, key, fallback);
}

double CCloudData::getDoubleValue(const char* key, double fallback) const {
    return NativeUtils::getCloudDoubleValue(kConfigurationKind, kSection, key, fallback);
}

std::string CCloudData::getStringValue(const char* key, const char* fallback) const {
    return NativeUtils::getCloudStringValue(kConfigurationKind, kSection, key, fallback);
}

std::string CCloudData::getIOSADType() {
    if (!m_iosAdType.empty()) {
        return m_iosAdType;
    }
    // Empty pieces are dropped so that a stray comma neither counts as a type nor shifts the
    // pairs.
    std::vector<std::string> types = engine::split(stored::Key<std::string>{"IOSADCONFIG"}.read(), ',');
    std::erase(types, "");
    if (types.size() < kAdTypesInTwoPairs) {
        // The default is not remembered and uses up no turn, so a configuration stored later still
        // takes effect.
        return kDefaultAdTypes;
    }
    const stored::Key<int> turnKey{"IOSADTIMES"};
    const int turn = turnKey.read();
    // From "1,2,3,4", turn 0 gives "1,2" and turn 1 gives "3,4". Types after the fourth are
    // ignored.
    const std::size_t first = turn % 2 == 0 ? 0 : 2;
    m_iosAdType = types[first] + ',' + types[first + 1];
    turnKey.write(turn + 1);
    return m_iosAdType;
}

} // namespace melorune
