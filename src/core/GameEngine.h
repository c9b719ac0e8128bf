#pragma once

#include "core/CSingleton.h"
#include "engine/scene/Node.h"

namespace melorune {

/// The one scene that the whole game runs in.
class GameScreen : public engine::Node {};

/// Holds the scene and its four slots, from back to front: the page (logo or board), the tab page, the main
/// screen with its dialogs, and a HUD. Running a node in a slot that is taken does nothing.
class GameEngine : public CSingleton<GameEngine> {
public:
    void RunEngine();
    /// Takes the scene down; its screens hear that they are leaving.
    void endEngine();
    GameScreen* GetScreen() const { return m_screen.get(); }

    void RunScene(const engine::Ref<engine::Node>& page) { fill(kPage, page); }
    void PopScene() { empty(kPage); }
    engine::Node* GetCurScene() const { return occupant(kPage); }

    void RunShadowLayer(const engine::Ref<engine::Node>& layer);
    void PopShadowLayer() { empty(kShadow); }
    /// Detaches the tab page but keeps its actions and timers, for a caller that holds on to it.
    void RemoveAndKeepShadowLayer();
    engine::Node* GetShadowLayer() const { return occupant(kShadow); }

    void RunMainLayer(const engine::Ref<engine::Node>& layer) { fill(kMain, layer); }
    void PopMainLayer() { empty(kMain); }
    engine::Node* GetMainLayer() const { return occupant(kMain); }

    engine::Node* GetHUD() const { return occupant(kHud); }
    void StopHUD();

private:
    struct Slot {
        int tag;
        int z;
    };
    static constexpr Slot kPage{128, 0};
    static constexpr Slot kShadow{256, 1};
    static constexpr Slot kMain{512, 2};
    static constexpr Slot kHud{1024, 3};

    void fill(Slot slot, const engine::Ref<engine::Node>& node);
    void empty(Slot slot);
    engine::Node* occupant(Slot slot) const;

    engine::Ref<GameScreen> m_screen;
};

} // namespace melorune
