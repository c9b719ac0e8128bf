#pragma once

#include "ui/text/eLanguage.h"

#include <array>
#include <string>
#include <string_view>

namespace melorune {

/// What is known of each language.
struct LanguageFacts {
    eLanguage language;
    std::string_view column; ///< In language.csv.
    std::string_view code;
    std::string_view region;
};

inline constexpr auto kLanguages = std::to_array<LanguageFacts>({
    {eLanguage::English, "EN", "en", ""},
    {eLanguage::ChineseSimplified, "CN", "zh", "CN"},
    {eLanguage::ChineseTraditional, "TW", "zh", "TW"},
    {eLanguage::German, "DE", "de", ""},
    {eLanguage::French, "FR", "fr", ""},
    {eLanguage::Dutch, "NL", "nl", ""},
    {eLanguage::Portuguese, "PO", "pt", ""},
    {eLanguage::Turkish, "TR", "tr", ""},
    {eLanguage::Spanish, "ES", "es", ""},
    {eLanguage::Italian, "IT", "it", ""},
    {eLanguage::Arabic, "AR", "ar", ""},
    {eLanguage::Korean, "KR", "ko", ""},
    {eLanguage::Japanese, "JP", "ja", ""},
    {eLanguage::Russian, "RU", "ru", ""},
});

/// The languages that a player can choose, in the order of the chooser.
inline constexpr std::array kOfferedLanguages{eLanguage::English,
                                              eLanguage::ChineseSimplified,
                                              eLanguage::ChineseTraditional,
                                              eLanguage::German,
                                              eLanguage::Portuguese,
                                              eLanguage::Spanish,
                                              eLanguage::Arabic,
                                              eLanguage::Korean,
                                              eLanguage::Japanese,
                                              eLanguage::Russian};

/// The facts of a language; those of English for a value that has none of its own.
const LanguageFacts& factsOf(eLanguage language);

/// The stored choice or, without one, the language that we offer for the device's.
eLanguage resolveLanguage();

/// One text in all languages.
class CLanguage {
public:
    const std::string& getTID() const { return m_key; }
    void setTID(std::string key) { m_key = std::move(key); }

    const std::string& get(eLanguage language) const { return m_texts[indexOf(language)]; }
    void set(eLanguage language, std::string text) { m_texts[indexOf(language)] = std::move(text); }

private:
    static std::size_t indexOf(eLanguage language) { return &factsOf(language) - kLanguages.data(); }

    std::string m_key;
    std::array<std::string, kLanguages.size()> m_texts;
};

} // namespace melorune
