#pragma once

#include "engine/actions/Easing.h"
#include "engine/render/TextStyle.h"
#include "engine/scene/Particles.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What a layout file says, checked and with its styles and includes worked in. Every copy of the layout is
// made from one such description, which never changes.
namespace engine {

/// Two lengths, each a share of the parent's side plus some units.
struct Lengths {
    Vec2 share{};
    Vec2 units{};

    Vec2 point(Size space) const { return units + Vec2{share.x * space.width, share.y * space.height}; }
    Size size(Size space) const { return {point(space).x, point(space).y}; }
    bool relative() const { return share != Vec2{}; }
};

struct FrameRange {
    int first = 0;
    int last = 0;
};

enum class Property { At, Move, Scale, Zoom, Opacity, Fade, Rotation, Color, Size, Percent, Visible, Image };

struct Keyframe {
    int frame = 0;
    std::optional<Ease> ease{}; ///< Of the way here. Without one, the value jumps on arrival.
    Lengths value{};            ///< A single number is in both of the units.
    Color color{};
    std::string picture{};
};

struct Track {
    std::string target; ///< Names with slashes between them; empty for the root.
    Property property = Property::At;
    std::vector<Keyframe> keys; ///< In order, and at least one.
};

struct TimelineSpec {
    std::string file;
    int lastFrame = 0;
    std::vector<Track> tracks;
    std::multimap<int, std::string> events;
    std::map<std::string, FrameRange, std::less<>> animations;
};

enum class NodeKind { Node, Sprite, Slice, Label, Panel, Button, Bar, Ring, Scroll, List, Particles, Layout };

/// One node. Each kind reads only the fields that concern it.
struct NodeSpec {
    NodeKind kind = NodeKind::Node;
    std::string name;
    int tag = Node::kNoTag;
    Lengths at{.share = kCenter};
    std::optional<Lengths> size;
    Vec2 anchor = kCenter;
    Vec2 scale{1, 1};
    float rotation = 0;
    Color color;
    int opacity = kOpaque;
    int z = 0;
    bool visible = true;
    bool clip = false;
    std::shared_ptr<const TimelineSpec> idle;
    std::vector<NodeSpec> children;

    // Pictures
    std::string picture;
    bool sliced = false;
    std::optional<std::array<float, 4>> insets; ///< Left, top, right, bottom.
    bool flipX = false;
    bool flipY = false;
    bool additive = false;

    // Labels
    std::string text;
    std::string key;
    TextStyle textStyle;

    // Widgets
    std::vector<Color> fill; ///< None, one, or the top and the bottom.
    bool touch = false;
    bool enabled = true;
    std::optional<float> pressZoom;
    float reach = 0;
    float percent = 0;
    bool reverse = false;
    std::optional<Lengths> content;
    bool horizontal = false;
    bool bounce = true;
    float gap = 0;

    // Particles
    std::optional<ParticleRecipe> recipe;
    bool playing = true;

    // Layouts
    std::vector<std::string> sheets;
    std::shared_ptr<const TimelineSpec> timeline;
    std::optional<FrameRange> play;
    std::optional<int> frame;
    bool loop = false;
};

} // namespace engine
