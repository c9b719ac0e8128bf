#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct FrameRange;
struct TimelineSpec;

/// Plays keyframed tracks on the nodes below a root, one frame to a step.
///
/// It plays as an action of its root: it advances only in the scene, and `stopAllActions` and a clean-up stop
/// it. Callbacks are never called from within `play`, and may remove the root or play something else.
/// A frame that the timeline does not have is clamped, and reported as bad content like an unknown name.
class Timeline : public RefCounted {
public:
    using Callback = std::function<void()>;

    Timeline(std::shared_ptr<const TimelineSpec> spec, Node& root);
    ~Timeline() override;

    // Playing shows the first frame at once, and replaces whatever this timeline was playing. `done` is
    // called once, at the last frame, unless the timeline is stopped or plays something else before.

    void play(Callback done = {});
    void play(int first, int last, Callback done = {});
    void play(std::string_view animation, Callback done = {});

    /// In a loop the last frame is the next pass's first, so give both the same pose.
    void loop();
    void loop(int first, int last);
    void loop(std::string_view animation);

    /// Stops, and shows that frame. It raises no events.
    void hold(int frame);
    /// Holds a frame that follows a finger: it may be fractional, and is clamped without complaint.
    void scrub(float frame);
    /// Leaves the nodes as they are.
    void stop();

    bool playing() const;
    int frame() const;
    int lastFrame() const;
    bool hasAnimation(std::string_view animation) const;

    /// Frames to a step.
    void setSpeed(float speed) { m_speed = std::max(speed, 0.0f); }

    /// Told the name of each event as playing reaches its frame.
    void onEvent(std::function<void(const std::string& name)> callback) { m_onEvent = std::move(callback); }
    /// Called at the end of every play, and of every pass of a loop.
    void onLastFrame(Callback callback) { m_onLastFrame = std::move(callback); }

private:
    struct Binding;

    FrameRange rangeOf(std::string_view animation) const;
    int checked(int frame) const;
    void start(FrameRange range, bool loops, Callback done);
    void advance(double steps);
    bool raiseEvents();
    void finishPass();
    void show();

    std::shared_ptr<const TimelineSpec> m_spec;
    WeakRef<Node> m_root;
    std::string m_actionKey;
    std::vector<Binding> m_bindings;

    std::function<void(const std::string&)> m_onEvent;
    Callback m_onLastFrame;
    Callback m_done;

    double m_position = 0;
    float m_speed = 1;
    int m_first = 0;
    int m_last = 0;
    int m_nextEventFrame = 0;
    unsigned m_run = 0; ///< Changes with every start and stop, which shows that a callback has taken over.
    bool m_loops = false;
};

/// A further timeline: that of a layout file, over the nodes below `root`, which need not come from that
/// file. Null when the file is missing or malformed. While it plays it needs no other owner than `root`.
Ref<Timeline> attachTimeline(std::string_view file, Node& root);

} // namespace engine
