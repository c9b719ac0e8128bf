#pragma once

#include "core/CSingleton.h"
#include "engine/scene/Node.h"

#include <map>
#include <string>

namespace engine {
class Layout;
} // namespace engine

namespace melorune {

/// One animated background: its layout, and how it darkens as the player taps faster.
struct AnimationRecord {
    int id = 0;
    std::string layout;
    float time = 0; ///< Seconds.
    float length = 0;
    /// The steps of the tint, spread evenly between two multiples of the song's tapping rate.
    int levelCount = 0;
    float levelMin = 0;
    float levelMax = 0;
    /// After this many seconds on one step the tint goes that many steps further.
    float upgradeTime = 0;
    int upgradeLevel = 1;
    engine::Color color; ///< The tint of the last step.
};

/// The catalogue of the animated backgrounds, read from Animation.csv.
class CAnimationManager : public CSingleton<CAnimationManager> {
public:
    CAnimationManager();

    /// Null for an unknown id.
    const AnimationRecord* GetAnimation(int id) const;

    /// Centres a background, which is drawn for 270 x 480, and scales it to cover the screen.
    static void cover(engine::Node& background);

    // Each of these adds a background to `parent`, plays it and answers it; null when there is none.

    /// One that does not loop removes itself. A kept one can be stopped by its id, and is by its next loop.
    engine::Layout* PlayerAnimation(engine::Node* parent, int id, bool loop, bool keep);
    /// Plays from frame 1.
    engine::Layout* PlayerAnimation(engine::Node* parent, int id, int lastFrame, bool loop) const;
    static engine::Layout* PlayerAnimation(engine::Node* parent, std::string_view file, bool loop);

    void StopAnimation(int id);
    static void StopAnimation(engine::Node* parent);

private:
    void initAnimation();

    std::map<int, AnimationRecord> m_catalogue;
    std::map<int, engine::WeakRef<engine::Node>> m_kept;
};

} // namespace melorune
