/*
 * Holds the texts by key, the language in use and a font scale, and writes translations into
 * labels. The constructor fills the map first, because the scale is itself a text in that map and
 * depends on the language. The setters fetch a text through getlanguageData and, except for the
 * music list, hand it with a size to setScaled, which switches the font and applies the scale.
 */
#include "ui/text/LanguageManage.h"

#include "data/CDataManager.h"
#include "data/player/CUserData.h"
#include "engine/io/Log.h"
#include "engine/io/Text.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Button.h"
#include "platform/NativeUtils.h"

#include <cmath>

namespace melorune {
namespace {

constexpr std::string_view kTranslationFont = "arial.ttf";
constexpr float kDefaultFontScale = 0.8f;

} // namespace

LanguageManage::LanguageManage() {
    initLanguages();
    getuserlanguagetype();
    NativeUtils::notifyLanguageInited();
}

void LanguageManage::initLanguages() {
    for (const auto& row : CDataManager::instance().allRows<CLanguage_Row>()) {
        CLanguage text;
        text.setTID(row.getTID());
        for (const LanguageFacts& facts : kLanguages) {
            text.set(facts.language, row.read<std::string>(facts.column));
        }
        // Rows without a key are dropped, and a key that occurs twice keeps the texts of its last
        // row.
        if (!text.getTID().empty()) {
            m_languages.insert_or_assign(row.getTID(), std::move(text));
        }
    }
    CDataManager::instance().UnloadData(eDataBase::Language);
}

eLanguage LanguageManage::getuserlanguagetype() {
    // The language has to be set before initFontSize runs, which reads the "font_size" text of
    // m_languageType.
    m_languageType = resolveLanguage();
    initFontSize();
    setAndroidLanguage(m_languageType);
    return m_languageType;
}

void LanguageManage::initFontSize() {
    // Without a row, getlanguageData returns "font_size" itself, which is no number, so the scale
    // becomes 0 here and 0.8 on the next line. Zero, negative and infinite values end up at 0.8
    // too.
    const double scale = engine::parseDouble(getlanguageData("font_size")).value_or(0);
    m_fontScale = std::isfinite(scale) && scale > 0 ? static_cast<float>(scale) : kDefaultFontScale;
}

std::string LanguageManage::getCurLanguage() {
    const eLanguage chosen{CUserData::instance().getLanguageType()};
    if (chosen == eLanguage::FollowDevice) {
        return {};
    }
    const LanguageFacts& facts = factsOf(chosen);
    // The hyphen is added only where there is a region: Traditional Chinese gives "zh-TW", German
    // just "de".
    return std::string(facts.code).append(facts.region.empty() ? "" : "-").append(facts.region);
}

void LanguageManage::setAndroidLanguage(eLanguage language) {
    NativeUtils::setLanguage(std::string(factsOf(language).code), std::string(factsOf(language).region));
}

const CLanguage* LanguageManage::getLanguage(std::string_view key) const {
    const auto found = m_languages.find(key);
    return found == m_languages.end() ? nullptr : &found->second;
}

std::string LanguageManage::getlanguageData(std::string_view key) const {
    // A row with an empty translation counts as found and gives an empty string, which callers can
    // tell from a missing key, since that gives the key.
    if (const CLanguage* const text = getLanguage(key)) {
        return text->get(m_languageType);
    }
    if (!key.empty()) {
        engine::log::badContent("text", key, "no such key");
    }
    return std::string(key);
}

std::string LanguageManage::formatKey(std::string_view key, const Arguments& arguments) const {
    if (const auto text = formatText(getlanguageData(key), arguments)) {
        return *text;
    }
    engine::log::badContent("text", key, "its conversions do not match");
    const CLanguage* const row = getLanguage(key);
    // The second try uses the English text, or the key where there is no row. If the arguments do
    // not fit that either, the bare key is returned, so the caller gets a string in every case.
    return formatText(row ? row->get(eLanguage::English) : key, arguments).value_or(std::string(key));
}

void LanguageManage::setScaled(engine::Label& label, std::string_view text, float size) const {
    label.cleanup();
    // The style is copied and put back whole so that its settings other than font and size carry
    // over. The size is cut to a whole number: 33 at a scale of 0.8 gives 26.4 and becomes 26.
    engine::TextStyle style = label.style();
    style.font = kTranslationFont;
    style.size = std::trunc(size * m_fontScale);
    label.setStyle(std::move(style));
    label.setText(text);
}

void LanguageManage::setTextForLanguage(engine::Label* text, std::string_view key) const {
    if (text) {
        // The present size is the input, so a second call scales the label again: at 0.8, a size
        // of 30 becomes 24 and then 19.
        setTextForLanguageWithOriginFontSize(text, key, text->fontSize());
    }
}

void LanguageManage::setTextForLanguageWithOriginFontSize(engine::Label* text, std::string_view key,
                                                          float originSize) const {
    if (!text) {
        return;
    }
    if (isEnglish()) {
        text->cleanup();
        text->setFontSize(originSize);
    } else if (const std::string translation = getlanguageData(key); !translation.empty()) {
        setScaled(*text, translation, originSize);
    }
}

void LanguageManage::setTextForMusicList(engine::Label* text, std::string_view key) const {
    if (!text || isEnglish()) {
        return;
    }
    if (const std::string translation = getlanguageData(key); !translation.empty()) {
        text->setText(translation);
        text->setFont(kTranslationFont);
    }
}

void LanguageManage::setButtonForLanguage(engine::Button* button, std::string_view key) const {
    setTextForLanguage(button ? button->title() : nullptr, key);
}

void LanguageManage::setFormatted(engine::Label* text, std::string_view key,
                                  const Arguments& arguments) const {
    if (!text || isEnglish()) {
        return;
    }
    const std::string pattern = getlanguageData(key);
    // An empty translation and one that does not fit the arguments are treated alike: the label
    // keeps its text, font and size, and the key is reported.
    if (const auto formatted = formatText(pattern, arguments); formatted && !pattern.empty()) {
        setScaled(*text, *formatted, text->fontSize());
    } else {
        engine::log::badContent("text", key, "its conversions do not match");
    }
}

void LanguageManage::setTextForLanguage(TextBinding binding, engine::Node* root) const {
    if (!root || isEnglish()) {
        return;
    }
    for (const auto& [widget, name, key] : boundTexts(binding)) {
        engine::Label* label = nullptr;
        if (widget == BoundText::Widget::Label) {
            label = root->find<engine::Label>(name);
        } else if (const auto* const button = root->find<engine::Button>(name)) {
            label = button->title();
        }
        // Names that are not found below the root, and buttons without a title, are skipped, so a
        // binding may list more widgets than a tree has.
        if (label) {
            setScaled(*label, getlanguageData(key), label->fontSize());
        }
    }
}

std::vector<std::string> LanguageManage::splitStr(std::string_view text, char separator) {
    return engine::split(text, separator);
}

} // namespace melorune
