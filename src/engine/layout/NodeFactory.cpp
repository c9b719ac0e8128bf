/*
 * Builds scene nodes from their descriptions. makeNode() has makeBare() pick the class and set
 * what concerns that kind, then dress() applies what all kinds share. Shares in lengths are worked
 * out against `space`, the parent's size; when that changes, refit() repeats the lengths that
 * depend on it. The children in a description are left to the caller.
 */
#include "engine/layout/NodeFactory.h"

#include "engine/layout/LayoutLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Progress.h"

namespace engine {
namespace {

/// The width and height of the part of a picture that stretches, unless the layout gives insets.
constexpr float kDefaultMiddle = 2;

// Reads the slice's frame, so the picture has to be set first. Without insets the stretching
// middle is 2 by 2 in the centre: a picture of 40 by 20 gets corners of 19 by 9, and so the
// rectangle {19, 9, 2, 2}.
void setInsets(NineSlice& slice, const NodeSpec& spec) {
    const Size whole = slice.frame().size();
    const Vec2 corner = whole.center() - Vec2{kDefaultMiddle, kDefaultMiddle} / 2;
    const auto [left, top, right, bottom] =
        spec.insets.value_or(std::array{corner.x, corner.y, corner.x, corner.y});
    slice.setCapInsets({left, top, whole.width - left - right, whole.height - top - bottom});
}

template <typename T>
Ref<T> makeSprite(const NodeSpec& spec) {
    Ref<T> sprite = make<T>();
    if (!spec.picture.empty()) {
        sprite->setPicture(spec.picture);
    }
    sprite->setFlippedX(spec.flipX);
    sprite->setFlippedY(spec.flipY);
    sprite->setBlend(spec.additive ? kAdditive : Blend{});
    if constexpr (std::derived_from<T, NineSlice>) {
        setInsets(*sprite, spec);
    }
    return sprite;
}

Ref<Node> makeLabel(const NodeSpec& spec, Size space) {
    TextStyle style = spec.textStyle;
    style.box = spec.size.value_or(Lengths{}).size(space);
    return make<Label>(director().layouts().textOf(spec), std::move(style));
}

Ref<Node> makePanel(const NodeSpec& spec) {
    const auto panel = make<Panel>();
    // A single colour is not set here but by dress(), through colorOf().
    if (spec.fill.size() > 1) {
        panel->setGradient(spec.fill.front(), spec.fill.back());
    }
    panel->setTouchEnabled(spec.touch);
    return panel;
}

Ref<Node> makeButton(const NodeSpec& spec) {
    const auto button = makeSprite<Button>(spec);
    button->setSliced(spec.sliced);
    button->setEnabled(spec.enabled);
    button->setPressZoom(spec.pressZoom.value_or(Button::kDefaultPressZoom));
    button->setReach(spec.reach);
    return button;
}

Ref<Node> makeBar(const NodeSpec& spec) {
    const auto bar = make<ProgressBar>(spec.picture);
    // The insets go to the slice inside the bar, not to the bar itself.
    setInsets(bar->fill(), spec);
    bar->setPercent(spec.percent);
    return bar;
}

Ref<Node> makeRing(const NodeSpec& spec) {
    const auto ring = makeSprite<ProgressRing>(spec);
    ring->setReversed(spec.reverse);
    ring->setPercent(spec.percent);
    return ring;
}

template <typename T>
Ref<Node> makeScrolling(const NodeSpec& spec, Size space) {
    const Size size = spec.size.value_or(Lengths{}).size(space);
    const auto view = make<T>(size, spec.horizontal ? Axis::Horizontal : Axis::Vertical);
    view->setBounces(spec.bounce);
    if constexpr (std::same_as<T, ListView>) {
        view->setGap(spec.gap);
    } else if (spec.content) {
        // A share here is of the view's own size, not the parent's: in a view of 300 by 400, a
        // share of {1, 0} plus {0, 800} units gives 300 by 800.
        view->setContentSize(spec.content->size(size));
    }
    return view;
}

Ref<Node> makeParticles(const NodeSpec& spec) {
    const auto particles = make<Particles>(spec.recipe.value_or(ParticleRecipe{}));
    // Without a recipe the node is stopped whatever `playing` says, since the default recipe only
    // fills the gap.
    if (!spec.playing || !spec.recipe) {
        particles->stop();
    }
    return particles;
}

Ref<Node> makeBare(const NodeSpec& spec, Size space) {
    switch (spec.kind) {
    case NodeKind::Sprite:
        return makeSprite<Sprite>(spec);
    case NodeKind::Slice:
        return makeSprite<NineSlice>(spec);
    case NodeKind::Label:
        return makeLabel(spec, space);
    case NodeKind::Panel:
        return makePanel(spec);
    case NodeKind::Button:
        return makeButton(spec);
    case NodeKind::Bar:
        return makeBar(spec);
    case NodeKind::Ring:
        return makeRing(spec);
    case NodeKind::Scroll:
        return makeScrolling<ScrollView>(spec, space);
    case NodeKind::List:
        return makeScrolling<ListView>(spec, space);
    case NodeKind::Particles:
        return makeParticles(spec);
    // A layout would come out as a plain node, so callers have to build that kind themselves.
    default:
        return make<Node>();
    }
}

/// A flat fill is the panel's colour, so that the code and timelines can change it.
Color colorOf(const NodeSpec& spec) {
    if (spec.kind != NodeKind::Panel || spec.fill.size() > 1) {
        return spec.color;
    }
    return spec.fill.empty() ? kTransparent : spec.fill.front() * spec.color;
}

} // namespace

Ref<Node> makeNode(const NodeSpec& spec, Size space) {
    Ref<Node> node = makeBare(spec, space);
    dress(*node, spec, space);
    return node;
}

void dress(Node& node, const NodeSpec& spec, Size space) {
    node.setName(spec.name);
    node.setTag(spec.tag);
    node.setPosition(spec.at.point(space));
    node.setAnchor(spec.anchor);
    node.setScale(spec.scale);
    node.setRotation(spec.rotation);
    node.setColor(colorOf(spec));
    node.setOpacity(spec.opacity);
    node.setVisible(spec.visible);
    node.setZOrder(spec.z);
    // Only ever turned on, so that the default of false does not switch off a node that clips of
    // its own accord.
    if (spec.clip) {
        node.setClipping(true);
    }
    if (spec.size) {
        resize(node, spec.size->size(space));
    }
}

// Lengths in plain units are skipped, so that what code or a timeline has set since then stays. A
// share on either axis sets both axes again.
void refit(Node& node, const NodeSpec& spec, Size space) {
    if (spec.at.relative()) {
        node.setPosition(spec.at.point(space));
    }
    if (spec.size && spec.size->relative()) {
        resize(node, spec.size->size(space));
    }
    // Comes after the resize, because the content's shares are taken from the view's new size.
    if (auto* const view = dynamic_cast<ScrollView*>(&node); view && spec.content) {
        view->setContentSize(spec.content->size(view->size()));
    }
}

void resize(Node& node, Size size) {
    if (auto* const label = dynamic_cast<Label*>(&node)) {
        label->setBox(size);
    } else {
        node.setSize(size);
    }
}

} // namespace engine
