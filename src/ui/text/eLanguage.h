#pragma once

namespace melorune {

/// A language as the player's choice is stored.
enum class eLanguage : int {
    FollowDevice = 0,
    English,
    ChineseSimplified,
    ChineseTraditional,
    German,
    French,
    Dutch,
    EnglishTranslated, ///< Reads the English texts, but sets them as it would any translation.
    Portuguese,
    Turkish,
    Spanish,
    Italian,
    Arabic,
    Korean,
    Japanese,
    Russian,
};

} // namespace melorune
