#pragma once

#include "platform/NativeUtils.h"

/// The device texts that server requests carry.
namespace melorune::DeviceHelper {

inline std::string getVersion() {
    return NativeUtils::getVersionCode();
}

inline std::string getMcc() {
    return NativeUtils::getMcc();
}

inline std::string getLanguage() {
    return NativeUtils::getLanguageCode();
}

/// The mobile network code, not the country: that is what the rank server expects under "country".
inline std::string getCountry() {
    return NativeUtils::getMnc();
}

inline std::string getUid() {
    return NativeUtils::getUUID();
}

} // namespace melorune::DeviceHelper
