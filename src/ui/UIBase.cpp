#include "ui/UIBase.h"

#include "core/CLogic.h"
#include "engine/io/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "ui/UIManager.h"
#include "ui/text/LanguageManage.h"

namespace melorune {

// The children and the layout go first, because textures that they still held would count as used
// when the cache is swept. Without a current director the sweep is left out.
UIBase::~UIBase() {
    removeAllChildren();
    m_root.reset();
    if (engine::Director* const director = engine::Director::current()) {
        director->textures().dropUnused();
    }
}

engine::Node* UIBase::seekNodeByName(Node* root, std::string_view name) {
    return root ? root->find(name) : nullptr;
}

// Searches depth first and starts with the root itself, so a match deep in the first child wins
// over the second child. A null root comes back as null through the same test.
engine::Node* UIBase::seekNodeByTag(Node* root, int tag) {
    if (!root || root->tag() == tag) {
        return root;
    }
    for (const auto& child : root->children()) {
        if (Node* const found = seekNodeByTag(child, tag)) {
            return found;
        }
    }
    return nullptr;
}

// The new layout is loaded before the old one is touched, so a failure leaves the former layout
// and file name in place.
bool UIBase::loadRoot(std::string_view file) {
    const auto layout = engine::loadLayout(file);
    if (!layout) {
        return false;
    }
    removeChild(m_root);
    m_root = layout;
    m_rootFile = file;
    addChild(m_root);
    if (Node* const centred = m_root->find("AutoAdaptNode")) {
        centred->setX(engine::director().visibleSize().center().x);
    }
    return true;
}

engine::Node* UIBase::spareFor(std::string_view name, std::type_index type) const {
    const auto found = m_spares.find(std::pair{std::string(name), type});
    return found == m_spares.end() ? nullptr : found->second.get();
}

// One report per name, not per type: a missing name asked for as a label and then as a plain node
// gives two spares but one message. The test has to precede the emplace, or it would find the new
// spare itself.
void UIBase::keepSpare(engine::Ref<Node> spare, std::string_view name, std::type_index type) {
    const bool reported =
        std::ranges::any_of(m_spares, [name](const auto& kept) { return kept.first.first == name; });
    if (!reported) {
        engine::log::badContent("node", name, "not in " + m_rootFile + ", or of another kind");
    }
    m_spares.emplace(std::pair{std::string(name), type}, std::move(spare));
}

// Does the same as node<T>, but a spare layout comes from emptyLayout(). The returned reference
// outlives the local Ref because m_spares holds the layout too.
engine::Timeline& UIBase::timelineOf(std::string_view name) {
    if (auto* const included = find<engine::Layout>(name)) {
        return included->timeline();
    }
    if (Node* const kept = spareFor(name, typeid(engine::Layout))) {
        return static_cast<engine::Layout&>(*kept).timeline();
    }
    const auto spare = engine::emptyLayout();
    keepSpare(spare, name, typeid(engine::Layout));
    return spare->timeline();
}

void UIBase::showNumber(std::string_view labelName, int number) {
    label(labelName).setText(std::to_string(number));
}

void UIBase::showText(std::string_view labelName, std::string_view text, std::string_view key) {
    label(labelName).setText(text);
    translate(labelName, key.empty() ? text : key);
}

void UIBase::translate(std::string_view labelName, std::string_view key) {
    LanguageManage::getInstance().setTextForLanguage(&label(labelName), key);
}

void UIBase::translateButton(std::string_view buttonName, std::string_view key) {
    LanguageManage::getInstance().setButtonForLanguage(&button(buttonName), key);
}

void UIBase::translate(TextBinding binding) {
    LanguageManage::getInstance().setTextForLanguage(binding, this);
}

// Starting at -gap cancels the gap counted after the last label. Widths 30 and 50 with gap 10 give
// 90, so the labels start at -45 and -5 and the line ends at 45. Set the texts first, since their
// present widths are measured.
void UIBase::centreInLine(std::initializer_list<std::string_view> labelNames, float gap) {
    float width = -gap;
    for (const std::string_view name : labelNames) {
        width += label(name).textBox().width + gap;
    }
    float x = -width / 2;
    for (const std::string_view name : labelNames) {
        label(name).setX(x);
        x += label(name).textBox().width + gap;
    }
}

void UIBase::onClick(std::string_view buttonName, std::function<void()> action) {
    button(buttonName).onClick([action = std::move(action)] {
        logic().playBtnEffect();
        action();
    });
}

void UIBase::observe(std::string_view notification, std::function<void()> observer) {
    keep(engine::notifications().observe(notification, std::move(observer)));
}

bool UIBase::isInFront() const {
    return UIManager::instance().Top() == m_eUI;
}

void UIBase::goBack() const {
    if (isInFront()) {
        UIManager::instance().Push(eUI::ExitGame);
    } else {
        // Pop ignores the id and asks the front screen, which may refuse.
        UIManager::instance().Pop(eUI::None, true);
    }
}

} // namespace melorune
