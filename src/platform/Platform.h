#pragma once

#include "platform/NativeUtils.h"

/// The screens' view of the ad provider.
namespace melorune::Platform {

inline bool canShowAd(AdType type, int placement, int extra) {
    return NativeUtils::isCanAdShow(type, placement, extra);
}

inline void showAd(AdType type, int placement, int extra) {
    NativeUtils::showAd(type, placement, extra);
}

} // namespace melorune::Platform
