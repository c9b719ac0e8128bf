#pragma once

#include "core/CSingleton.h"
#include "engine/scene/Ref.h"
#include "ui/Payload.h"
#include "ui/eUI.h"
#include "ui/text/eLanguage.h"

#include <memory>
#include <vector>

namespace melorune {

class AbstractFactory;
class UIBase;

/// Opens and closes screens, and keeps the ids of the open ones on a stack whose front is on top.
class UIManager : public CSingleton<UIManager> {
public:
    UIManager();
    ~UIManager() override;

    /// Opens a screen, unless its id is on the stack already or the screen cannot be made.
    void Push(eUI id);

    /// Asks the front screen to close, whichever id is given, and answers the id that was asked.
    eUI Pop(eUI id = eUI::None, bool fromBackKey = false);

    /// Pops until `target` has been asked to close, or a screen in front of it refuses.
    void PopTo(eUI target);

    /// Closes that screen wherever it lies on the stack, without asking it.
    void close(eUI id);

    /// Forgets the stack. The screens stay in the scene until the next push, which lets a main screen take
    /// the place of the old one and its dialogs, and takes down the dialogs that would outlive the clearing.
    void ClearUIStack();

    /// The front id, or `eUI::None`.
    eUI Top() const;
    bool IsUIStackEmpty() const { return Top() == eUI::None; }

    /// The ids on the stack whose screens are in the scene, front first.
    std::vector<eUI> stack() const;

    /// The live screen of an id, or null. Cards come from `createUI`.
    UIBase* GetUI(eUI id) const;

    /// The live screen of a class that names its id as `kId`, or null.
    template <typename Screen>
    Screen* find() const {
        return static_cast<Screen*>(GetUI(Screen::kId));
    }

    /// Hands a record to that screen if it is live.
    void notify(eUI id, Payload record) const;

    /// Opens a screen and hands it its record.
    void open(eUI id, Payload record);

    /// A new, unattached screen or card; null when the id has no class or its layout is missing.
    engine::Ref<UIBase> createUI(eUI id) const;

    /// Has all later screens and cards made by another factory.
    void setFactory(std::unique_ptr<AbstractFactory> factory);

    /// The tab page that was attached last.
    eUI GetLastShadowUI() const { return m_lastShadowUI; }

    /// Shows a tab page in place of the current one, which is only detached: its holder may show it again.
    static void addShadowUIAndKeepCurrentUI(const engine::Ref<UIBase>& page);

    /// Tells every open screen of a new language.
    void onLanguageChanged(eLanguage language) const;

private:
    UIBase* AddUI(eUI id);
    void RemoveUI(eUI id);
    void dropClosedScreens();
    void dropClearedDialogs();

    static void addMainUI(const engine::Ref<UIBase>& screen);
    static void addShadowUI(const engine::Ref<UIBase>& page);
    static void addChildUI(const engine::Ref<UIBase>& dialog);

    std::unique_ptr<AbstractFactory> m_pFactory;
    eUI m_lastShadowUI = eUI::SettingsTab;
    std::vector<eUI> m_uiStack;
    /// What the last clearing forgot, until the next push.
    std::vector<eUI> m_cleared;
};

} // namespace melorune
