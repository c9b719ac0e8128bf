/*
 * Draws long tiles from how far the board has scrolled since the press. updateTiles works out the
 * held length, sizes the fill and the light from it, and notes the time when the tile is full,
 * from which the final fade and the points are animated. The accompanied kind runs that first,
 * then shows its dots and moves its ripple to the light's upper edge, which by then is up to date.
 */
#include "battle/views/LongRowLayer.h"

#include "battle/model/BattleField.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"

namespace melorune {
namespace {

// The parts of the pictures that stretch, from their top left.
constexpr engine::Rect kBodyInsets{40, 24, 80, 140};
constexpr engine::Rect kHeadInsets{40, 48, 80, 8};
constexpr engine::Rect kFillInsets{40, 24, 80, 236};

constexpr float kFillFadeSeconds = 0.14f;
/// While held, the fill stops this far below the light, which caps it.
constexpr float kFillShortfall = 26;

constexpr float kPointsFontSize = 80;
constexpr engine::Color kPointsColor{0, 156, 238};
constexpr float kPointsSeconds = 0.5f;
constexpr float kPointsSwellSeconds = 0.1f;
constexpr float kPointsSwell = 1.2f;

int opacityAfter(float seconds, float fadeSeconds) {
    return static_cast<int>(engine::kOpaque * std::max(1 - seconds / fadeSeconds, 0.0f));
}

// Swells from 1 to 1.2 in the first 0.1 s and sinks back by 0.5 s: at 0.05 s and again at 0.3 s
// the scale is 1.1.
float pointsScale(float seconds) {
    const float swell = seconds < kPointsSwellSeconds
                            ? seconds / kPointsSwellSeconds
                            : (kPointsSeconds - seconds) / (kPointsSeconds - kPointsSwellSeconds);
    return engine::mix(1, kPointsSwell, std::max(swell, 0.0f));
}

} // namespace

LongRowLayer::LongRowLayer(RowType kind)
    : BattleRowLayer(kind),
      m_body(tiles().add<engine::NineSlice>("black.png", kBodyInsets)),
      m_head(tiles().add<engine::NineSlice>("long_head.png", kHeadInsets)),
      m_fill(tiles().add<engine::NineSlice>("long_tilelight.png", kFillInsets)),
      m_light(tiles().add<engine::Sprite>("long_light.png")),
      m_points(tiles().add<engine::Label>("", kBoardFont, kPointsFontSize)) {
    // Hung by its top edge, so that its position is the height the hold has reached, which crest()
    // relies on.
    m_light->setAnchor({0.5f, 1});
    m_points->setColor(kPointsColor);
}

void LongRowLayer::updateTiles(float gameTime) {
    const bool pressed = row().getIsTouched();
    // A released row keeps the distance of its release, so its fill stops growing. With a height
    // of 3, pressed at 10 and released at 12, it stays at 2 rows.
    const float reached = row().releaseDistance.value_or(field().distanceAt(gameTime));
    const float held = pressed ? std::clamp(reached - row().pressDistance, 0.0f, row().getHeight()) : 0;
    // Happens once per row, until resetLayer clears the time. A height of 3 shows +4.
    if (held >= row().getHeight() && !m_completionTime) {
        m_completionTime = gameTime;
        m_points->setText("+" + std::to_string(static_cast<int>(row().getHeight() + 1)));
    }

    place(*m_body, m_completionTime ? "long_finish.png" : "black.png", row().getLattice());
    place(*m_head, "long_head.png", row().getLattice());
    m_head->setVisible(!pressed);
    updateStick(held);
    m_points->setVisible(m_completionTime.has_value());
    if (m_completionTime) {
        showCompletion(gameTime - *m_completionTime);
    }
}

void LongRowLayer::updateStick(float held) {
    const float top = held * cellSize().height;
    const float filled = isFilling() ? std::max(top - kFillShortfall * boardScale(), 0.0f) : top;
    m_fill->setVisible(row().getIsTouched());
    // Undoes the fade of an earlier frame; showCompletion runs after this and dims the fill again.
    m_fill->setOpacity(engine::kOpaque);
    m_fill->setSize({cellSize().width, filled});
    // Half its length up, so that the fill grows from the row's lower edge.
    m_fill->setPosition({m_body->x(), filled / 2});
    m_light->setVisible(isFilling() && !row().releaseDistance);
    m_light->setPosition({m_body->x(), top});
}

void LongRowLayer::showCompletion(float seconds) {
    m_fill->setOpacity(opacityAfter(seconds, kFillFadeSeconds));
    m_points->setOpacity(opacityAfter(seconds, kPointsSeconds));
    m_points->setScale(pointsScale(seconds));
    m_points->setPosition({m_body->x(), height() + m_points->height() / 2});
}

AccompnyRowLayer::AccompnyRowLayer()
    : LongRowLayer(RowType::Accompany), m_ripple(engine::loadLayout("dot.csb")) {
    setupNotes(tiles());
    tiles().addChild(m_ripple);
}

void AccompnyRowLayer::setupNotes(engine::Node& layer) {
    // Dropping the old dots first lets the marks move to another layer without being drawn twice.
    removeNotes();
    for (std::size_t count = 0; count < kMostDots; ++count) {
        m_dots.push_back(layer.add<engine::Sprite>("dot.png"));
        m_dots.back()->setVisible(false);
    }
}

void AccompnyRowLayer::removeNotes() {
    for (engine::Node* const dot : m_dots) {
        dot->removeFromParent();
    }
    m_dots.clear();
}

void AccompnyRowLayer::setNotePos(engine::Node& node, engine::Vec2 point) const {
    node.setPosition(node.parent()->toLocal(toWorld(point)));
}

void AccompnyRowLayer::setSpritePos() {
    LongRowLayer::setSpritePos();
    const NodeList<BounusRowNode>& markers = row().markers();
    float position = 0;
    for (int index = 0; index < markers.size() && index < std::ssize(m_dots); ++index) {
        // Each offset counts from the marker before: 0.5, 1 and 1 give 0.5, 1.5 and 2.5, and the
        // first of them is drawn at 1, no lower.
        position += markers[index].offset;
        setNotePos(*m_dots[index],
                   {columnCentre(row().getLattice()), std::max(position, 1.0f) * cellSize().height});
    }
}

void AccompnyRowLayer::resetLayer() {
    LongRowLayer::resetLayer();
    // This indexes the next marker to ripple for, so a view reused without the reset would pass
    // over the new row's first markers.
    m_markersRippled = 0;
}

void AccompnyRowLayer::updateTiles(float gameTime) {
    LongRowLayer::updateTiles(gameTime);
    const NodeList<BounusRowNode>& markers = row().markers();
    float position = 0;
    for (int index = 0; engine::Node* const dot : m_dots) {
        position += index < markers.size() ? markers[index].offset : 0;
        dot->setVisible(isFilling() && index < markers.size() && position <= row().getHeight());
        ++index;
    }

    if (!m_ripple) {
        return;
    }
    // At most one marker is taken per update, so two that play together ripple on successive
    // updates.
    if (m_markersRippled < markers.size() && markers[m_markersRippled].played) {
        ++m_markersRippled;
        m_ripple->timeline().play();
    }
    m_ripple->setVisible(isFilling() && !row().releaseDistance && m_markersRippled > 0);
    m_ripple->setPosition(crest());
}

} // namespace melorune
