#pragma once

#include "core/CSingleton.h"
#include "ui/text/CLanguage.h"
#include "ui/text/TextBinding.h"
#include "ui/text/TextFormat.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Label;
class Node;
} // namespace engine

namespace melorune {

/// Knows the player's language and every text in it, and puts translations into widgets.
///
/// Layouts carry the English texts and fonts, so in English the setters change nothing. Elsewhere they also
/// switch to the font for translations and scale the present font size: set a widget only once, or use
/// `setTextForLanguageWithOriginFontSize`. An empty translation leaves the widget alone.
class LanguageManage : public CSingleton<LanguageManage> {
public:
    LanguageManage();

    static LanguageManage& getInstance() { return instance(); }

    /// The language in use; never `FollowDevice`.
    eLanguage getsettinglanguageType() const { return m_languageType; }
    bool isEnglish() const { return m_languageType == eLanguage::English; }
    float getFontScale() const { return m_fontScale; }

    /// Takes up the stored choice anew, and tells the Java side.
    eLanguage getuserlanguagetype();

    /// The stored choice as a tag such as "zh-TW"; empty while it is to follow the device.
    static std::string getCurLanguage();
    static void setAndroidLanguage(eLanguage language);

    /// The text of a key. A key without a row is reported as bad content and stands for itself.
    std::string getlanguageData(std::string_view key) const;
    const CLanguage* getLanguage(std::string_view key) const;

    /// The text of a key with the arguments filled in, in English if the translation does not fit them.
    template <typename... Values>
    std::string format(std::string_view key, const Values&... arguments) const {
        return formatKey(key, {TextArgument(arguments)...});
    }

    void setTextForLanguage(engine::Label* text, std::string_view key) const;
    /// Also acts in English, where it only restores the size.
    void setTextForLanguageWithOriginFontSize(engine::Label* text, std::string_view key,
                                              float originSize) const;
    /// Does not scale.
    void setTextForMusicList(engine::Label* text, std::string_view key) const;
    void setButtonForLanguage(engine::Button* button, std::string_view key) const;
    void setLableForLanguage(engine::Label* label, std::string_view key) const {
        setTextForLanguage(label, key);
    }

    /// Uses the translation as a format, unless its conversions do not match the arguments.
    template <typename... Values>
    void setTextForLanguageEx(engine::Label* text, std::string_view key, const Values&... arguments) const {
        setFormatted(text, key, {TextArgument(arguments)...});
    }

    /// Translates those labels and buttons below `root` that the binding names.
    void setTextForLanguage(TextBinding binding, engine::Node* root) const;

    static std::vector<std::string> splitStr(std::string_view text, char separator);

private:
    using Arguments = std::vector<TextArgument>;

    void initLanguages();
    void initFontSize();
    std::string formatKey(std::string_view key, const Arguments& arguments) const;
    void setFormatted(engine::Label* text, std::string_view key, const Arguments& arguments) const;
    void setScaled(engine::Label& label, std::string_view text, float size) const;

    eLanguage m_languageType = eLanguage::English;
    float m_fontScale = 1;
    std::map<std::string, CLanguage, std::less<>> m_languages;
};

} // namespace melorune
