/*
 * Keeps one root node on the director and hangs each layer under it by tag, so the tree itself is
 * the only record of what fills a slot. `fill` and `empty` look a slot up through `occupant`,
 * which gives null while there is no screen; both then do nothing.
 */
#include "core/GameEngine.h"

#include "engine/scene/Director.h"

namespace melorune {

using engine::Node;

void GameEngine::RunEngine() {
    m_screen = engine::make<GameScreen>();
    m_screen->setSize(engine::director().visibleSize());
    engine::director().runScene(m_screen);
    fill(kMain, engine::make<Node>());
    fill(kHud, engine::make<Node>());
}

void GameEngine::endEngine() {
    engine::director().runScene(nullptr);
    m_screen.reset();
}

void GameEngine::RunShadowLayer(const engine::Ref<Node>& layer) {
    fill(kShadow, layer);
    // `fill` ignores a taken slot, so only a layer that really went in is changed; a refused one
    // keeps its opacity.
    if (layer && GetShadowLayer() == layer) {
        layer->setCascadeOpacity(true);
        layer->setOpacity(engine::kOpaque);
    }
}

void GameEngine::RemoveAndKeepShadowLayer() {
    if (Node* const layer = GetShadowLayer()) {
        layer->removeFromParent(engine::Cleanup::No);
    }
}

void GameEngine::StopHUD() {
    if (Node* const hud = GetHUD()) {
        hud->removeAllChildren();
    }
}

void GameEngine::fill(Slot slot, const engine::Ref<Node>& node) {
    if (m_screen && !occupant(slot)) {
        m_screen->addChild(node, slot.z, slot.tag);
    }
}

void GameEngine::empty(Slot slot) {
    if (Node* const node = occupant(slot)) {
        node->removeFromParent();
    }
}

Node* GameEngine::occupant(Slot slot) const {
    return m_screen ? m_screen->childByTag(slot.tag) : nullptr;
}

} // namespace melorune
