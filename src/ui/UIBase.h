#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "ui/Payload.h"
#include "ui/eUI.h"
#include "ui/text/TextBinding.h"
#include "ui/text/eLanguage.h"

#include <functional>
#include <map>
#include <string_view>
#include <typeindex>

namespace melorune {

/// The base of every screen, dialog and list card: one layout, and the ways to reach its nodes.
class UIBase : public engine::Node {
public:
    ~UIBase() override;

    /// Builds the screen. False, when its layout is missing, makes the factory drop it.
    virtual bool init() { return true; }

    /// The screen has been attached and the stack sorted.
    virtual void onAddedToStage() {}

    /// Hands over a record; which type is understood is up to the screen.
    virtual void Notify(Payload /*record*/) {}

    /// Asked before the screen is popped: it stays open by clearing `allow`.
    virtual void popFromUIStack(bool& /*allow*/, bool /*fromBackKey*/) {}

    virtual void onWillEnterForeground() {}
    virtual void onLanguageChanged(eLanguage /*language*/) {}

    /// The device's keys come to the tab page or main screen only, never to a dialog.
    virtual void onKeyReleased(engine::Key /*key*/) {}

    /// The id that the screen was made for; `eUI::None` during `init`.
    eUI id() const { return m_eUI; }

    static Node* seekNodeByName(Node* root, std::string_view name);
    static Node* seekNodeByTag(Node* root, int tag);

protected:
    /// Loads the screen's layout, in place of any earlier one.
    bool loadRoot(std::string_view file);
    engine::Layout& root() const { return *m_root; }
    engine::Timeline& timeline() const { return m_root->timeline(); }

    /// The first node of that name below the screen, or below `parent`. If the layout lacks it, that is
    /// reported once as bad content and a spare that is never shown takes its place, so callers need no test.
    /// The spare is kept for every later look-up of the name: timers ask again and again.
    template <typename T = Node>
    T& node(std::string_view name) {
        return node<T>(*this, name);
    }

    template <typename T = Node>
    T& node(Node& parent, std::string_view name) {
        if (T* const found = parent.find<T>(name)) {
            return *found;
        }
        if (Node* const kept = spareFor(name, typeid(T))) {
            return static_cast<T&>(*kept);
        }
        const auto spare = engine::make<T>();
        keepSpare(spare, name, typeid(T));
        return *spare;
    }

    engine::Label& label(std::string_view name) { return node<engine::Label>(name); }
    engine::Sprite& sprite(std::string_view name) { return node<engine::Sprite>(name); }
    engine::Button& button(std::string_view name) { return node<engine::Button>(name); }
    /// The timeline of the layout that is included under that name.
    engine::Timeline& timelineOf(std::string_view name);

    void showNumber(std::string_view labelName, int number);

    /// Shows the English `text`, or the translation of `key`, which is by default that text.
    void showText(std::string_view labelName, std::string_view text, std::string_view key = {});

    /// Gives a label, or a button's title, the translation of `key`. English stays as the layout has it.
    void translate(std::string_view labelName, std::string_view key);
    void translateButton(std::string_view buttonName, std::string_view key);
    void translate(TextBinding binding);

    /// Sets labels, which are anchored at their left, in one line around their parent's origin.
    void centreInLine(std::initializer_list<std::string_view> labelNames, float gap);

    /// Lets a click on the button play the button note and then run `action`.
    void onClick(std::string_view buttonName, std::function<void()> action);

    /// Observes a notification until the screen is cleaned up.
    void observe(std::string_view notification, std::function<void()> observer);

    bool isInFront() const;

    /// What the back key does on a page: offers to quit when nothing lies above it, else closes what does.
    void goBack() const;

private:
    friend class AbstractFactory;

    Node* spareFor(std::string_view name, std::type_index type) const;
    void keepSpare(engine::Ref<Node> spare, std::string_view name, std::type_index type);

    eUI m_eUI = eUI::None;
    engine::Ref<engine::Layout> m_root;
    std::string m_rootFile;
    /// By name and by the kind that was asked for, since a name may be asked for as a label and as a node.
    std::map<std::pair<std::string, std::type_index>, engine::Ref<Node>, std::less<>> m_spares;
};

} // namespace melorune
