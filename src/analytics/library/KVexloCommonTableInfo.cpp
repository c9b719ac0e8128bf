#include "analytics/library/KVexloCommonTableInfo.h"

#include "platform/NativeUtils.h"

namespace melorune {
namespace {

constexpr int kProductNumber = 66;
constexpr int kApiLevel = 15;

} // namespace

KVexloCommonTableInfo::KVexloCommonTableInfo() {
    m_record.SetTableName("quorvelin2_public");
    m_record.AddString("uuid", NativeUtils::getUUID());
    m_record.AddString("xaid", NativeUtils::getAndroidId());
    m_record.AddString("ver", NativeUtils::getVersionCode());
    m_record.AddString("mcc", NativeUtils::getMcc());
    m_record.AddString("mnc", NativeUtils::getMnc());
    m_record.AddString("cl", NativeUtils::getLanguageCode());
    m_record.AddString("cn", NativeUtils::getChannel());
    m_record.AddString("cn2", NativeUtils::getpkName());
    m_record.AddString("cn3", NativeUtils::getChildChannel());
    m_record.AddInt("prodid", kProductNumber);
    m_record.AddInt("root", 0);
    m_record.AddInt("capi", kApiLevel);
    m_record.AddString("brand", NativeUtils::getBrand());
    m_record.AddString("model", NativeUtils::getModel());
    m_record.AddString("serial", "0");
    m_record.AddString("ad_ver", NativeUtils::getOSVersion());
    m_record.Serialize();
}

} // namespace melorune
