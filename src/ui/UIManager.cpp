#include "ui/UIManager.h"

#include "core/GameEngine.h"
#include "ui/SimpleFactory.h"
#include "ui/UIBase.h"

#include <algorithm>
#include <utility>

namespace melorune {
namespace {

engine::Node* occupantFor(eUI id) {
    const auto& scene = GameEngine::instance();
    switch (categoryOf(id)) {
    case UICategory::Main:
        return scene.GetMainLayer();
    case UICategory::Tab:
        return scene.GetShadowLayer();
    case UICategory::Dialog:
        return scene.GetMainLayer() ? scene.GetMainLayer()->childByTag(static_cast<int>(id)) : nullptr;
    case UICategory::None:
        break;
    }
    return nullptr;
}

} // namespace

UIManager::UIManager() : m_pFactory(std::make_unique<SimpleFactory>()) {}

UIManager::~UIManager() = default;

void UIManager::Push(eUI id) {
    dropClearedDialogs();
    dropClosedScreens();
    if (categoryOf(id) == UICategory::None || std::ranges::count(m_uiStack, id) > 0) {
        return;
    }
    const engine::Ref<UIBase> screen = AddUI(id);
    if (!screen) {
        return;
    }
    m_uiStack.insert(m_uiStack.begin(), id);
    std::ranges::stable_sort(m_uiStack, std::greater{}, categoryOf);
    screen->onAddedToStage();
}

eUI UIManager::Pop(eUI /*id*/, bool fromBackKey) {
    const eUI front = Top();
    if (const engine::Ref<UIBase> screen = GetUI(front)) {
        bool allow = true;
        screen->popFromUIStack(allow, fromBackKey);
        if (allow) {
            close(front);
        }
    }
    return front;
}

void UIManager::PopTo(eUI target) {
    while (std::ranges::count(stack(), target) > 0) {
        const eUI asked = Pop();
        if (asked == target || asked == Top()) {
            return;
        }
    }
}

void UIManager::ClearUIStack() {
    m_cleared.insert(m_cleared.end(), m_uiStack.begin(), m_uiStack.end());
    m_uiStack.clear();
}

void UIManager::close(eUI id) {
    std::erase(m_uiStack, id);
    RemoveUI(id);
}

eUI UIManager::Top() const {
    const auto front = std::ranges::find_if(m_uiStack, [this](eUI id) { return GetUI(id) != nullptr; });
    return front == m_uiStack.end() ? eUI::None : *front;
}

std::vector<eUI> UIManager::stack() const {
    std::vector<eUI> live;
    std::ranges::copy_if(m_uiStack, std::back_inserter(live),
                         [this](eUI id) { return GetUI(id) != nullptr; });
    return live;
}

UIBase* UIManager::GetUI(eUI id) const {
    auto* const screen = dynamic_cast<UIBase*>(occupantFor(id));
    return screen && screen->id() == id ? screen : nullptr;
}

void UIManager::notify(eUI id, Payload record) const {
    if (UIBase* const screen = GetUI(id)) {
        screen->Notify(record);
    }
}

void UIManager::open(eUI id, Payload record) {
    Push(id);
    notify(id, record);
}

engine::Ref<UIBase> UIManager::createUI(eUI id) const {
    return m_pFactory->createProduct(id);
}

void UIManager::setFactory(std::unique_ptr<AbstractFactory> factory) {
    m_pFactory = std::move(factory);
}

void UIManager::onLanguageChanged(eLanguage language) const {
    auto screens = stack();
    // The top bar outlives the stack that it was pushed on, so it is told once more at the end, also when
    // the stack named it.
    screens.push_back(eUI::TopBar);
    for (const eUI id : screens) {
        if (UIBase* const screen = GetUI(id)) {
            screen->onLanguageChanged(language);
        }
    }
}

UIBase* UIManager::AddUI(eUI id) {
    const auto screen = createUI(id);
    if (!screen) {
        return nullptr;
    }
    if (categoryOf(id) == UICategory::Main) {
        addMainUI(screen);
    } else if (categoryOf(id) == UICategory::Tab) {
        addShadowUI(screen);
        m_lastShadowUI = id;
    } else {
        addChildUI(screen);
    }
    return GetUI(id);
}

void UIManager::RemoveUI(eUI id) {
    // The grey mask is its owner's to remove.
    if (UIBase* const screen = GetUI(id); screen && id != eUI::GrayMask) {
        screen->removeFromParent();
    }
}

// A screen goes with its main layer, or when another takes its slot; its id would then block the back key.
void UIManager::dropClosedScreens() {
    m_uiStack = stack();
}

// A state that keeps the top bar keeps its main layer, and with it the dialogs that were open on it: drawn,
// touched, but on no stack, so that neither the back key nor a screen's own close could reach them.
void UIManager::dropClearedDialogs() {
    for (const eUI id : std::exchange(m_cleared, {})) {
        if (categoryOf(id) == UICategory::Dialog && std::ranges::count(m_uiStack, id) == 0) {
            RemoveUI(id);
        }
    }
}

void UIManager::addMainUI(const engine::Ref<UIBase>& screen) {
    GameEngine::instance().PopMainLayer();
    GameEngine::instance().RunMainLayer(screen);
}

void UIManager::addShadowUI(const engine::Ref<UIBase>& page) {
    GameEngine::instance().PopShadowLayer();
    GameEngine::instance().RunShadowLayer(page);
}

void UIManager::addShadowUIAndKeepCurrentUI(const engine::Ref<UIBase>& page) {
    GameEngine::instance().RemoveAndKeepShadowLayer();
    GameEngine::instance().RunShadowLayer(page);
}

void UIManager::addChildUI(const engine::Ref<UIBase>& dialog) {
    auto& scene = GameEngine::instance();
    if (!scene.GetMainLayer()) {
        scene.RunMainLayer(engine::make<engine::Node>());
    }
    if (engine::Node* const mainLayer = scene.GetMainLayer()) {
        const int tag = static_cast<int>(dialog->id());
        // One that a cleared stack left behind would hide the new one from `GetUI`.
        mainLayer->removeChild(mainLayer->childByTag(tag));
        dialog->setTag(tag);
        mainLayer->addChild(dialog);
    }
}

} // namespace melorune
