#pragma once

namespace melorune {

/// Such as "1.2.3". The build supplies both from the project's version.
inline constexpr const char* kVersionName = MELORUNE_VERSION_NAME;
/// Such as 10203.
inline constexpr int kVersionCode = MELORUNE_VERSION_CODE;

} // namespace melorune
