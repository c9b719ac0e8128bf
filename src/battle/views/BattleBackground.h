#pragma once

#include "battle/views/BattleLayer.h"
#include "battle/views/SpeedTint.h"

#include <map>

namespace engine {
class Layout;
} // namespace engine

namespace melorune {

/// The ground behind the board: it changes with the first sections and deepens as the player taps faster. It
/// is a still picture on a low-end device and for a song without an animation.
class BattleBackground : public BattleLayer {
public:
    BattleBackground();
    void updateDisplay(float gameTime) override;
    /// Stops a change of tint.
    void freeze();

    // The grounds of the sections, for a background that shows each section's own: loaded hidden, they fade
    // in and out over their picture named "loop_bg", which takes the tint once it is in.

    void initBGAnimation();
    /// The ground loaded for that animation, or null.
    engine::Node* sectionGround(int animationId) const;
    void fadeIn(engine::Node& ground);
    void fadeOutAndStop(engine::Node& ground);
    static engine::Node* getAnimSprite(engine::Node& ground);

private:
    void checkBGAnimation();
    void showNextGround(int animationId);
    void fade(std::string_view name, bool in);
    void updateBGSprite(float gameTime);

    engine::Ref<engine::Layout> m_grounds;
    std::map<int, engine::Ref<engine::Layout>> m_sectionGrounds;
    engine::Node* m_tinted = nullptr; ///< Null during a cross-fade.
    int m_animationId;
    std::size_t m_loopCounter = 0;
    SpeedTint m_tint;
};

} // namespace melorune
