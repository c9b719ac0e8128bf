#pragma once

#include "battle/views/BattleRowLayer.h"

namespace engine {
class Label;
class Layout;
} // namespace engine

namespace melorune {

/// A long tile: light fills it as it is held, and its points pop up when it is full.
class LongRowLayer : public BattleRowLayer {
public:
    explicit LongRowLayer(RowType kind = RowType::Long);

protected:
    void resetLayer() override { m_completionTime.reset(); }
    void updateTiles(float gameTime) override;

    /// Pressed, and not yet full.
    bool isFilling() const { return row().getIsTouched() && !m_completionTime; }
    /// The upper edge of the light.
    engine::Vec2 crest() const { return m_light->position(); }

private:
    void updateStick(float held);
    void showCompletion(float seconds);

    engine::NineSlice* m_body;
    engine::NineSlice* m_head;
    engine::NineSlice* m_fill;
    engine::Node* m_light;
    engine::Label* m_points;
    std::optional<float> m_completionTime;
};

/// A long tile that also marks where its accompaniment sounds, and ripples when it does.
class AccompnyRowLayer : public LongRowLayer {
public:
    AccompnyRowLayer();

    void setSpritePos() override;

    /// Draws the marks of the accompaniment in `layer` from now on, which may lie outside the view.
    void setupNotes(engine::Node& layer);
    /// Draws no marks at all.
    void removeNotes();
    /// Moves the node to a point of this view, wherever its parent is.
    void setNotePos(engine::Node& node, engine::Vec2 point) const;

private:
    static constexpr std::size_t kMostDots = 10;

    void resetLayer() override;
    void updateTiles(float gameTime) override;

    std::vector<engine::Node*> m_dots;
    engine::Ref<engine::Layout> m_ripple;
    int m_markersRippled = 0;
};

} // namespace melorune
