#pragma once

#include "battle/views/BattleRowLayer.h"

namespace engine {
class Label;
} // namespace engine

// The views of the rows whose tiles are tapped.
namespace melorune {

/// A normal tile, or the start tile.
class NormalRowLayer : public BattleRowLayer {
public:
    NormalRowLayer();

private:
    void updateTiles(float gameTime) override;

    engine::NineSlice* m_tile;
};

/// A big tile with the count of the taps that it still needs; both swell at each tap.
class BigRowLayer : public BattleRowLayer {
public:
    BigRowLayer();

private:
    void updateTiles(float gameTime) override;

    engine::NineSlice* m_tile;
    engine::Node* m_badge;
    engine::Label* m_count;
};

/// The two tiles of a double or heavy row, tied together until one is tapped.
class DoubleRowLayer : public BattleRowLayer {
public:
    explicit DoubleRowLayer(RowType kind);

private:
    void updateTiles(float gameTime) override;

    std::array<engine::NineSlice*, 2> m_pair;
    engine::Node* m_tie;
};

} // namespace melorune
