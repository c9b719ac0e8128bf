#pragma once

#include "engine/scene/Node.h"

#include <deque>

namespace melorune {

/// Flies reward icons to a counter: they spread out, then chase the target like a string of beads. The layer
/// removes itself when the last has arrived.
class RiseIconsLayer : public engine::Node {
public:
    /// Above everything else in its parent.
    static constexpr int kZOrder = 999;

    RiseIconsLayer(engine::Vec2 from, engine::Vec2 to, std::string_view frameName, int count);

    std::function<void()> iconArrivedCallback;
    std::function<void()> flightEndCallback;

private:
    void gather();
    void update();

    static float getDistance(engine::Vec2 a, engine::Vec2 b) { return (b - a).length(); }
    static engine::Vec2 getVectorByLength(engine::Vec2 from, engine::Vec2 to, float length);
    bool sortSprite(const Node* a, const Node* b) const;

    engine::Vec2 m_target;
    std::deque<Node*> m_icons; ///< The leader first.
};

} // namespace melorune
