#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An action as a node holds it.
struct RunningAction {
    RunningAction(Action toRun, std::string_view name) : action(std::move(toRun)), key(name) {}

    Action action;
    std::string key;
    Action::Playback playback;
    double steps = 0;
    bool ended = false;
};

/// Advances the actions of the nodes in the scene.
class ActionRunner {
public:
    /// Lists a node until it has no actions or has left the scene.
    void enlist(Node& node);

    /// An action that is started during this call first moves in the next.
    void step();

private:
    std::vector<WeakRef<Node>> m_nodes;
};

} // namespace engine
