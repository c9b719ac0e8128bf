/*
 * Turns a tree of plain JSON nodes into NodeSpecs. readNode() settles the kind, then walks the
 * kKeys table and runs each rule that is meant for that kind and whose key is present, so keys
 * take effect in the table's order and not the file's. Each rule gets a Reading, which joins the
 * spec to fill, the JSON value and a reader narrowed to that key. Keys that nothing has taken up
 * are reported at the end, and children are read by recursion.
 */
#include "engine/layout/NodeReader.h"

#include "engine/layout/TimelineReader.h"

namespace engine {
namespace {

using Kind = NodeKind;

constexpr Named<NodeKind> kTypes[] = {
    {"node", Kind::Node},   {"sprite", Kind::Sprite},       {"slice", Kind::Slice},
    {"label", Kind::Label}, {"panel", Kind::Panel},         {"button", Kind::Button},
    {"bar", Kind::Bar},     {"ring", Kind::Ring},           {"scroll", Kind::Scroll},
    {"list", Kind::List},   {"particles", Kind::Particles}, {"layout", Kind::Layout},
};

// The order matters: the first entry whose key the node has wins, so a node with both "slice" and
// "image" is a slice. Kinds that are not listed, such as buttons and lists, need a "type".
constexpr Named<NodeKind> kTellingKeys[] = {
    {"slice", Kind::Slice}, {"image", Kind::Sprite}, {"text", Kind::Label},
    {"key", Kind::Label},   {"fill", Kind::Panel},   {"particles", Kind::Particles},
};

// Y grows upwards, so "top" has a y of 1. The sides are exactly 0 or 1, which readAnchor()
// compares with.
constexpr Named<Vec2> kAnchors[] = {
    {"center", kCenter},  {"left", {0, 0.5f}},    {"right", {1, 0.5f}},
    {"top", {0.5f, 1}},   {"bottom", {0.5f, 0}},  {"topLeft", {0, 1}},
    {"topRight", {1, 1}}, {"bottomLeft", {0, 0}}, {"bottomRight", {1, 0}},
};

constexpr Named<Align> kAligns[] = {
    {"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}};

constexpr Named<VerticalAlign> kVerticalAligns[] = {
    {"top", VerticalAlign::Top}, {"center", VerticalAlign::Middle}, {"bottom", VerticalAlign::Bottom}};

/// One key of one node, being read.
struct Reading {
    // Borrowed for one call of a rule, as are the value and the reader, so a rule must not keep
    // them.
    NodeSpec& spec;
    const Json& value;
    const ValueReader& read;

    // A word that is not among the choices leaves the field as it was, which is its default unless
    // an earlier rule has set it.
    template <typename Value, std::size_t Count>
    void choose(Value& field, const Named<Value> (&choices)[Count]) const {
        if (const auto* const choice = read.choose("value", value.text, choices)) {
            field = choice->value;
        }
    }
};

/// Reads a value into a field by one of the reader's functions.
template <auto Field, auto Read>
void into(const Reading& key) {
    // With an optional field, such as the size or the press zoom, the assignment also marks it as
    // given.
    key.spec.*Field = (key.read.*Read)(key.value);
}

template <auto Field, auto Read>
void intoTextStyle(const Reading& key) {
    key.spec.textStyle.*Field = (key.read.*Read)(key.value);
}

// Also derives the alignment of text: an x of 0 aligns left, 1 right, and anything between, such
// as 0.25, to the centre. "align" stands further down in kKeys and so overrides this.
void readAnchor(const Reading& key) {
    if (key.value.is(Json::Kind::Text)) {
        key.choose(key.spec.anchor, kAnchors);
    } else {
        key.spec.anchor = key.read.pair(key.value);
    }
    const float x = key.spec.anchor.x;
    key.spec.textStyle.align = x == 0 ? Align::Left : (x == 1 ? Align::Right : Align::Center);
}

void readOpacity(const Reading& key) {
    // Rounded, since a plain cast would drop a whole step when the product falls just short of it.
    key.spec.opacity = static_cast<int>(std::lround(key.read.fraction(key.value) * kOpaque));
}

void readSlice(const Reading& key) {
    key.spec.picture = key.read.text(key.value);
    // Stays set if a button also has an "image", which is read later and replaces only the
    // picture.
    key.spec.sliced = true;
}

void readInsets(const Reading& key) {
    auto& insets = key.spec.insets.emplace();
    // Four items are the left, top, right and bottom. Any other value is read as one number for
    // all sides, so 12 gives {12, 12, 12, 12}.
    if (key.value.items.size() == insets.size()) {
        std::ranges::transform(key.value.items, insets.begin(),
                               [&](const Json& side) { return key.read.number(side); });
    } else {
        insets.fill(key.read.number(key.value));
    }
}

// Replaces only the horizontal part of the box, so it has to be read after "size": a size of 300
// by 80 with a maximum width of 200 gives a box of 200 by 80. Without a size, the box is made here
// with a height of 0.
void readMaxWidth(const Reading& key) {
    const Lengths width = key.read.lengths(key.value);
    Lengths& box = key.spec.size ? *key.spec.size : key.spec.size.emplace();
    box.share.x = width.share.x;
    box.units.x = width.units.x;
    key.spec.textStyle.wrap = false;
}

void readFill(const Reading& key) {
    // Exactly two items are the colours of a gradient, top first. Anything else is read as a
    // single colour, which dress() later applies as the panel's own.
    if (key.value.items.size() == 2) {
        key.spec.fill = {key.read.color(key.value.items[0]), key.read.color(key.value.items[1])};
    } else {
        key.spec.fill = {key.read.color(key.value)};
    }
}

void readParticles(const Reading& key) {
    key.spec.recipe = ParticleRecipe::load(key.read.text(key.value));
}

void readSheets(const Reading& key) {
    key.read.expect(key.value, Json::Kind::List);
    for (const Json& sheet : key.value.items) {
        key.spec.sheets.push_back(key.read.text(sheet));
    }
}

// Takes a list as a range of frames, a text as the name of an animation, and otherwise a flag for
// the whole timeline: with a last frame of 60, true gives 0 to 60. False or an unknown name leaves
// the range unset.
void readPlay(const Reading& key) {
    // Relies on readNode() having read the timeline before it runs the rules, which it does for
    // layouts alone.
    const TimelineSpec& timeline = *key.spec.timeline;
    if (key.value.is(Json::Kind::List)) {
        key.spec.play = key.read.range(key.value);
    } else if (const auto named = timeline.animations.find(key.value.text);
               named != timeline.animations.end()) {
        key.spec.play = named->second;
    } else if (key.value.is(Json::Kind::Text)) {
        key.read.unknown("animation", key.value.text);
    } else if (key.read.flag(key.value)) {
        key.spec.play = {0, timeline.lastFrame};
    }
}

// Gives each kind the bit of its place in the enum, so Slice, Button and Bar, at 2, 5 and 6, make
// 4 + 32 + 64 = 100. The mask has room for as many kinds as an unsigned has bits.
template <std::same_as<NodeKind>... Kinds>
constexpr unsigned only(Kinds... kinds) {
    return ((1U << static_cast<unsigned>(kinds)) | ...);
}

// Has every bit set, so kinds added to the enum are covered too.
constexpr unsigned kAll = ~0U;

struct KeyRule {
    std::string_view name;
    unsigned kinds;
    // A plain function pointer, so a lambda in the table cannot capture anything and has to work
    // from its Reading alone.
    void (*read)(const Reading&);
};

using Read = ValueReader;

/// Keys are read in this order, so a rule may build on those above it.
constexpr KeyRule kKeys[] = {
    {"name", kAll, into<&NodeSpec::name, &Read::text>},
    {"tag", kAll, into<&NodeSpec::tag, &Read::whole>},
    {"at", kAll, into<&NodeSpec::at, &Read::lengths>},
    {"shift", kAll, [](const Reading& key) { key.spec.at.units += key.read.pair(key.value); }},
    {"size", kAll, into<&NodeSpec::size, &Read::lengths>},
    {"anchor", kAll, readAnchor},
    {"scale", kAll, into<&NodeSpec::scale, &Read::pair>},
    {"rotation", kAll, into<&NodeSpec::rotation, &Read::number>},
    {"color", kAll, into<&NodeSpec::color, &Read::color>},
    {"opacity", kAll, readOpacity},
    {"visible", kAll, into<&NodeSpec::visible, &Read::flag>},
    {"z", kAll, into<&NodeSpec::z, &Read::whole>},
    {"clip", kAll, into<&NodeSpec::clip, &Read::flag>},
    {"idle", kAll, [](const Reading& key) { key.spec.idle = readMotion(key.value, key.read); }},

    {"slice", only(Kind::Slice, Kind::Button, Kind::Bar), readSlice},
    {"insets", only(Kind::Slice, Kind::Button, Kind::Bar), readInsets},
    {"image", only(Kind::Sprite, Kind::Button, Kind::Ring), into<&NodeSpec::picture, &Read::text>},
    {"flipX", only(Kind::Sprite, Kind::Slice, Kind::Button), into<&NodeSpec::flipX, &Read::flag>},
    {"flipY", only(Kind::Sprite, Kind::Slice, Kind::Button), into<&NodeSpec::flipY, &Read::flag>},
    {"additive", only(Kind::Sprite, Kind::Slice, Kind::Ring), into<&NodeSpec::additive, &Read::flag>},

    {"text", only(Kind::Label), into<&NodeSpec::text, &Read::text>},
    {"key", only(Kind::Label), into<&NodeSpec::key, &Read::text>},
    {"font", only(Kind::Label), intoTextStyle<&TextStyle::font, &Read::text>},
    {"fontSize", only(Kind::Label), intoTextStyle<&TextStyle::size, &Read::number>},
    {"lineSpacing", only(Kind::Label), intoTextStyle<&TextStyle::lineSpacing, &Read::number>},
    {"align", only(Kind::Label), [](const Reading& key) { key.choose(key.spec.textStyle.align, kAligns); }},
    {"valign", only(Kind::Label),
     [](const Reading& key) { key.choose(key.spec.textStyle.verticalAlign, kVerticalAligns); }},
    {"maxWidth", only(Kind::Label), readMaxWidth},

    {"fill", only(Kind::Panel), readFill},
    {"touch", only(Kind::Panel), into<&NodeSpec::touch, &Read::flag>},
    {"enabled", only(Kind::Button), into<&NodeSpec::enabled, &Read::flag>},
    {"pressZoom", only(Kind::Button), into<&NodeSpec::pressZoom, &Read::number>},
    {"reach", only(Kind::Button), into<&NodeSpec::reach, &Read::number>},
    {"percent", only(Kind::Bar, Kind::Ring), into<&NodeSpec::percent, &Read::number>},
    {"reverse", only(Kind::Ring), into<&NodeSpec::reverse, &Read::flag>},
    {"content", only(Kind::Scroll), into<&NodeSpec::content, &Read::lengths>},
    {"horizontal", only(Kind::Scroll, Kind::List), into<&NodeSpec::horizontal, &Read::flag>},
    {"bounce", only(Kind::Scroll, Kind::List), into<&NodeSpec::bounce, &Read::flag>},
    {"gap", only(Kind::List), into<&NodeSpec::gap, &Read::number>},
    {"particles", only(Kind::Particles), readParticles},
    {"playing", only(Kind::Particles), into<&NodeSpec::playing, &Read::flag>},

    {"sheets", only(Kind::Layout), readSheets},
    {"play", only(Kind::Layout), readPlay},
    {"loop", only(Kind::Layout), into<&NodeSpec::loop, &Read::flag>},
    {"frame", only(Kind::Layout), into<&NodeSpec::frame, &Read::whole>},
};

} // namespace

NodeKind kindOf(const Json& node, const ValueReader& values) {
    if (node.has("type")) {
        // An unknown type gives a plain node; the telling keys are not tried after it.
        const auto* const type = values.choose("type", node["type"].text, kTypes);
        return type ? type->value : Kind::Node;
    }
    const auto* const telling =
        std::ranges::find_if(kTellingKeys, [&](auto key) { return node.has(key.name); });
    return telling == std::end(kTellingKeys) ? Kind::Node : telling->value;
}

NodeSpec readNode(const Json& node, const ValueReader& values) {
    const ValueReader here = values.within(node["name"].text);
    NodeSpec spec;
    spec.kind = kindOf(node, here);
    // These have no rule in kKeys. "slot" is accepted here without being read.
    std::vector<std::string_view> understood = {"type", "slot", "children"};
    if (spec.kind == Kind::Layout) {
        // Has to come before the rules, because readPlay() looks up animations and the last frame
        // in it.
        spec.timeline = readTimeline(node["timeline"], here.within("timeline"));
        understood.emplace_back("timeline");
    }
    for (const KeyRule& rule : kKeys) {
        // A null counts as an absent key, here and in the check below, so the field keeps its
        // default and nothing is reported.
        if ((rule.kinds & only(spec.kind)) != 0 && !node[rule.name].is(Json::Kind::Null)) {
            rule.read({spec, node[rule.name], here.within(rule.name)});
            understood.push_back(rule.name);
        }
    }
    // Catches misspelt keys and also those of other kinds: "gap" on a sprite is reported, since
    // its rule was passed over.
    for (const auto& [key, value] : node.members) {
        if (!value.is(Json::Kind::Null) && std::ranges::count(understood, key) == 0) {
            here.unknown("key", key);
        }
    }
    for (const Json& child : node["children"].items) {
        // Passing `here` and not `values` lets the child's reader build on this node's.
        spec.children.push_back(readNode(child, here));
    }
    return spec;
}

} // namespace engine
