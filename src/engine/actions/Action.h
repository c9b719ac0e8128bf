#pragma once

#include <functional>

namespace engine {

class Node;

/// A change to a node over time, as a value: it can be copied, nested, and run on any number of nodes.
/// The functions of "engine/actions/Actions.h" make them.
struct Action {
    /// One run of an action. It is called with the seconds since its start, last with the whole duration.
    using Playback = std::function<void(double seconds)>;

    /// Seconds; infinite for an action that never ends.
    double duration = 0;
    /// Called when the action's turn comes, which is when it reads the values that it starts from.
    std::function<Playback(Node&)> start;
};

} // namespace engine
