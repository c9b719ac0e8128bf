#pragma once

#include "core/CSingleton.h"
#include "ui/text/TextFormat.h"
#include "ui/text/eLanguage.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace melorune {

class CSVFile;

/// Re-skins a whole node tree from tables of texts, fonts and sizes by language. The screens use
/// `LanguageManage`, and the data manager has no font tables, so those are handed in by whoever has them.
class CLanguageManager : public CSingleton<CLanguageManager> {
public:
    static inline const std::string BLANK;

    /// `fonts` has the languages in the cells of language.csv, the font id first and "font_name_id" or
    /// "font_scale_id" as the key. `widgets` has the columns "ui_key", "ui_parent", "widget", "text_id",
    /// "font_name_id" and "font_scale_id".
    void loadData(const CSVFile* fonts = nullptr, const CSVFile* widgets = nullptr);

    void setCurrentLanguage(eLanguage language);

    // Each gives `BLANK`, or 0, for what the current language lacks.
    const std::string& getLanguageTextByKey(const std::string& key) const;
    const std::string& getFontNameById(const std::string& id) const;
    int getFontSizeById(const std::string& id) const;

    template <typename... Values>
    static std::string getLanguageTextByValist(const char* format, const Values&... values) {
        const std::vector<TextArgument> arguments{TextArgument(values)...};
        return format ? formatText(format, arguments).value_or(BLANK) : BLANK;
    }

    void replaceAllWidgetFont(const std::string& uiKey, engine::Node* root) const;

private:
    struct stFontData {
        std::string textKey;
        std::string fontNameId;
        std::string fontSizeId;
    };

    struct UiFontData {
        std::map<std::string, stFontData> widgets;
        std::vector<std::string> parents;
    };

    using ByLanguage = std::map<std::pair<eLanguage, std::string>, std::string>;

    void _loadFontNameAndSize(const CSVFile& fonts);
    void _loadUiFontData(const CSVFile& widgets);
    void _loadLanguage();
    void _loadCurrentLanguage();
    const stFontData* _findFontData(const std::string& uiKey, const std::string& widgetName) const;
    void _replaceWidgetFont(const std::string& uiKey, engine::Node& node) const;
    const std::string& lookUp(const ByLanguage& table, const std::string& key) const;

    ByLanguage m_texts;
    ByLanguage m_fontNames;
    ByLanguage m_fontSizes;
    std::map<std::string, UiFontData> m_uiFontData;
    eLanguage m_currentLanguage = eLanguage::English;
};

} // namespace melorune
