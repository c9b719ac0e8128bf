/*
 * Moves running actions forward by one fixed step at a time. A step first gathers what is due and
 * drops idle nodes from the list, then plays the gathered actions, so callbacks can start actions
 * or remove nodes without disturbing either loop.
 */
#include "engine/actions/ActionRunner.h"

#include "engine/scene/NodeActivity.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

// Durations are floats: 0.1f is a hair more than six steps, and must not take seven.
constexpr double kSlackSeconds = 1e-5;

void advance(RunningAction& running, Node& node) {
    if (!running.playback) {
        running.playback = running.action.start(node);
    }
    // Counting steps and dividing keeps rounding errors from adding up over a long action.
    const double seconds = ++running.steps / kStepsPerSecond + kSlackSeconds;
    running.ended = seconds >= running.action.duration;
    running.playback(std::min(seconds, running.action.duration));
}

} // namespace

void ActionRunner::enlist(Node& node) {
    if (!std::exchange(node.activity().enlisted, true)) {
        m_nodes.emplace_back(&node);
    }
}

void ActionRunner::step() {
    // The strong references keep nodes and actions alive even if a callback lets go of them.
    std::vector<std::pair<Ref<Node>, std::shared_ptr<RunningAction>>> due;
    due.reserve(m_nodes.size());
    std::erase_if(m_nodes, [&due](const WeakRef<Node>& listed) {
        Node* const node = listed.get();
        if (!node) {
            return true;
        }
        Node::Activity& activity = node->activity();
        for (const auto& running : activity.actions) {
            due.emplace_back(node, running);
        }
        // Clearing the flag along with the entry lets enlist add the node again later.
        activity.enlisted = node->inScene() && !activity.actions.empty();
        return !activity.enlisted;
    });
    for (const auto& [node, running] : due) {
        // Asked again here, since an action played earlier in this step may have taken the node
        // out of the scene.
        if (!running->ended && node->inScene()) {
            advance(*running, *node);
        }
        if (running->ended) {
            std::erase(node->activity().actions, running);
        }
    }
}

} // namespace engine
