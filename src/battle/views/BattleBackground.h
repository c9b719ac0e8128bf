#pragma once

#include "battle/views/BattleLayer.h"
#include "battle/views/SpeedTint.h"

namespace engine {
class Layout;
} // namespace engine

namespace melorune {

/// The ground behind the board: it changes with the first sections, glows in the bonus stage and deepens as
/// the player taps faster. It is a still picture on a low-end device and for a song without an animation.
class BattleBackground : public BattleLayer {
public:
    BattleBackground();
    void updateDisplay(float gameTime) override;
    /// Stops a change of tint.
    void freeze();

private:
    void checkBGAnimation();
    void showNextGround(int animationId);
    void fade(std::string_view name, bool in);
    void updateBGSprite(float gameTime);

    engine::Ref<engine::Layout> m_grounds;
    engine::Node* m_tinted = nullptr; ///< Null during a cross-fade.
    int m_animationId;
    std::size_t m_loopCounter = 0;
    SpeedTint m_tint;
};

} // namespace melorune
