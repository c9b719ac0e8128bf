/*
 * Fills three tables keyed by language and id, for texts, font names and font sizes, and a fourth
 * that says which of these ids each widget of a page uses. After loadData, replaceAllWidgetFont
 * walks a node tree, finds a widget's ids by page and node name, and looks each id up in the
 * current language. What is not found comes back as BLANK or 0, and the walk then leaves that
 * property of the widget as it was.
 */
#include "ui/text/CLanguageManager.h"

#include "data/CDataManager.h"
#include "data/player/CUserData.h"
#include "engine/io/Text.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Button.h"
#include "ui/text/LanguageManage.h"

#include <ranges>

namespace melorune {
namespace {

constexpr std::size_t kFontIdCell = 0;
constexpr std::size_t kKeyCell = 4;

constexpr auto kLanguageCells = std::to_array<std::pair<eLanguage, std::size_t>>({
    {eLanguage::ChineseSimplified, 5},
    {eLanguage::ChineseTraditional, 6},
    {eLanguage::English, 7},
    {eLanguage::Spanish, 8},
    {eLanguage::Russian, 10},
    {eLanguage::Portuguese, 11},
    {eLanguage::German, 12},
    {eLanguage::Korean, 13},
    {eLanguage::Japanese, 14},
    {eLanguage::Arabic, 15},
});

// Short rows read as if they were padded with empty cells. The result refers into the row or to
// BLANK, so a caller that needs it for longer than the row has to copy it.
const std::string& cellOf(const CSVFile::Cells& row, std::size_t index) {
    return index < row.size() ? row[index] : CLanguageManager::BLANK;
}

void storeLanguages(auto& table, const std::string& key, const CSVFile::Cells& row) {
    for (const auto& [language, cell] : kLanguageCells) {
        table[{language, key}] = cellOf(row, cell);
    }
}

bool isPlaceholder(const std::string& uiKey) {
    return uiKey.empty() || uiKey == "Unkown" || uiKey == "...";
}

} // namespace

void CLanguageManager::loadData(const CSVFile* fonts, const CSVFile* widgets) {
    if (fonts) {
        _loadFontNameAndSize(*fonts);
    }
    if (widgets) {
        _loadUiFontData(*widgets);
    }
    _loadLanguage();
    _loadCurrentLanguage();
}

void CLanguageManager::_loadFontNameAndSize(const CSVFile& fonts) {
    for (const auto& row : fonts.rows()) {
        // A match on cell 4 proves that the row has at least five cells, which is why cell 0 can
        // be read without a check.
        if (cellOf(row, kKeyCell) == "font_name_id") {
            storeLanguages(m_fontNames, row[kFontIdCell], row);
        } else if (cellOf(row, kKeyCell) == "font_scale_id") {
            storeLanguages(m_fontSizes, row[kFontIdCell], row);
        }
    }
}

void CLanguageManager::_loadUiFontData(const CSVFile& widgets) {
    for (const auto& cells : widgets.rows() | std::views::drop(1)) {
        const CSVROW_DATA row(widgets, cells);
        const auto text = [&row](std::string_view column) { return row.read<std::string>(column); };
        if (isPlaceholder(text("ui_key"))) {
            continue;
        }
        // Rows that share a ui_key collect in one entry. A repeated widget takes the ids of its
        // last row, and the parents keep the order of the rows, which decides the order of search
        // in _findFontData.
        UiFontData& ui = m_uiFontData[text("ui_key")];
        ui.widgets[text("widget")] = {text("text_id"), text("font_name_id"), text("font_scale_id")};
        if (!isPlaceholder(text("ui_parent"))) {
            ui.parents.push_back(text("ui_parent"));
        }
    }
}

void CLanguageManager::_loadLanguage() {
    for (const auto& row : CDataManager::instance().GetData(eDataBase::Language)->rows()) {
        if (const std::string& key = cellOf(row, kKeyCell); !key.empty() && key != "TID") {
            storeLanguages(m_texts, key, row);
        }
    }
    // The strings have been copied into m_texts by now, so nothing here refers to the table once
    // it is unloaded.
    CDataManager::instance().UnloadData(eDataBase::Language);
}

void CLanguageManager::_loadCurrentLanguage() {
    m_currentLanguage = resolveLanguage();
    LanguageManage::setAndroidLanguage(m_currentLanguage);
}

void CLanguageManager::setCurrentLanguage(eLanguage language) {
    m_currentLanguage = language;
    CUserData::instance().setLanguageType(static_cast<int>(language));
}

// A language that has no cell in kLanguageCells, such as French, finds nothing in the tables and
// gives BLANK for each key.
const std::string& CLanguageManager::lookUp(const ByLanguage& table, const std::string& key) const {
    const auto found = table.find({m_currentLanguage, key});
    return found == table.end() ? BLANK : found->second;
}

const std::string& CLanguageManager::getLanguageTextByKey(const std::string& key) const {
    return lookUp(m_texts, key);
}

const std::string& CLanguageManager::getFontNameById(const std::string& id) const {
    return lookUp(m_fontNames, id);
}

int CLanguageManager::getFontSizeById(const std::string& id) const {
    return engine::toInt(lookUp(m_fontSizes, id));
}

// Searches the page itself and then its direct parents in order; parents of parents are not
// followed. The result points into m_uiFontData and not into the local list of keys, so it stays
// valid after the return.
const CLanguageManager::stFontData* CLanguageManager::_findFontData(const std::string& uiKey,
                                                                    const std::string& widgetName) const {
    if (!m_uiFontData.contains(uiKey)) {
        return nullptr;
    }
    std::vector<std::string> keys = m_uiFontData.at(uiKey).parents;
    keys.insert(keys.begin(), uiKey);
    for (const std::string& key : keys) {
        if (const auto ui = m_uiFontData.find(key);
            ui != m_uiFontData.end() && ui->second.widgets.contains(widgetName)) {
            return &ui->second.widgets.at(widgetName);
        }
    }
    return nullptr;
}

void CLanguageManager::replaceAllWidgetFont(const std::string& uiKey, engine::Node* root) const {
    if (root) {
        _replaceWidgetFont(uiKey, *root);
        for (const auto& child : root->children()) {
            replaceAllWidgetFont(uiKey, child);
        }
    }
}

void CLanguageManager::_replaceWidgetFont(const std::string& uiKey, engine::Node& node) const {
    const auto* const button = dynamic_cast<engine::Button*>(&node);
    // A button is looked up by its own node name, but the change goes to its title. A button
    // without a title, or a node of neither kind, gets no data and stays untouched.
    auto* const label = button ? button->title() : dynamic_cast<engine::Label*>(&node);
    const stFontData* const data = label ? _findFontData(uiKey, node.name()) : nullptr;
    if (!data) {
        return;
    }
    if (const std::string& text = getLanguageTextByKey(data->textKey); !text.empty()) {
        label->setText(text);
    }
    if (const std::string& font = getFontNameById(data->fontNameId); !font.empty()) {
        label->setFont(font);
    }
    if (const int size = getFontSizeById(data->fontSizeId); size != 0) {
        label->setFontSize(static_cast<float>(size));
    }
}

} // namespace melorune
