#pragma once

#include "engine/actions/ActionRunner.h"
#include "engine/scene/Node.h"

namespace engine {

/// What a node does beyond standing in the tree. Private to the engine.
struct Node::Activity {
    struct Timer {
        std::string key;
        Subscription subscription;
    };

    std::vector<std::shared_ptr<RunningAction>> actions;
    bool enlisted = false; ///< Whether the action runner lists the node.
    std::vector<Timer> timers;
    std::vector<Subscription> kept;
    std::shared_ptr<const TouchHandler> touchHandler;
    KeyHandler keyHandler;
    WheelHandler wheelHandler;
};

} // namespace engine
