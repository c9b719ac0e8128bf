/*
 * Settles which language applies, from the stored choice or else the device's locale, and finds
 * the table row that holds its codes.
 */
#include "ui/text/CLanguage.h"

#include "data/player/CUserData.h"
#include "platform/NativeUtils.h"

#include <algorithm>

namespace melorune {

const LanguageFacts& factsOf(eLanguage language) {
    const auto* const found = std::ranges::find(kLanguages, language, &LanguageFacts::language);
    return found == kLanguages.end() ? kLanguages.front() : *found;
}

eLanguage resolveLanguage() {
    if (const auto chosen = eLanguage{CUserData::instance().getLanguageType()};
        chosen != eLanguage::FollowDevice) {
        return chosen;
    }
    const std::string code = NativeUtils::getLanguageCode();
    const auto* const offered = std::ranges::find_if(
        kOfferedLanguages, [&](eLanguage language) { return factsOf(language).code == code; });
    if (offered == kOfferedLanguages.end()) {
        return eLanguage::English;
    }
    // The search compares codes alone, and Simplified stands before Traditional with the same
    // "zh", so only the country tells them apart: "zh" with "TW" gives Traditional, "zh" with
    // anything else Simplified.
    const bool traditional =
        *offered == eLanguage::ChineseSimplified && NativeUtils::getCountryCode() == "TW";
    return traditional ? eLanguage::ChineseTraditional : *offered;
}

} // namespace melorune
