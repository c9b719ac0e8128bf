/*
 * Builds a fixed stock of hidden nodes under the board and passes references to them in and out of
 * the row views. setupRow moves pieces from the pools into the view's decorations, and removeRow
 * moves them back when the row leaves. Lending moves only the reference, and the node stays under
 * its holder. Text labels are the exception: they are made for each loan and removed with the row.
 */
#include "battle/views/RowDecorations.h"

#include "battle/views/LongRowLayer.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "ui/text/LanguageManage.h"

#include <map>
#include <span>

namespace melorune {
namespace {

struct Stock {
    Decoration piece;
    int count;
    // Kinds with the same value share one holder node, which has this z-order on the board; `z`
    // then orders the pieces within it.
    int holderZ;
    int z;
};

constexpr int kTileHolderZ = 10;
constexpr int kLongHolderZ = 20;
constexpr int kGlowHolderZ = 30;
// Between the black tiles at 10 and the long pieces at 20.
constexpr int kNotesZ = 13;
constexpr int kLabelZ = 999;

constexpr std::array kStock{
    Stock{Decoration::BlackTile, 40, kTileHolderZ, 0},   Stock{Decoration::LongBody, 10, kLongHolderZ, 0},
    Stock{Decoration::LongHead, 10, kLongHolderZ, 10},   Stock{Decoration::TileLight, 10, kLongHolderZ, 15},
    Stock{Decoration::Light, 10, kLongHolderZ, 20},      Stock{Decoration::Dot, 10, kLongHolderZ, 30},
    Stock{Decoration::FinishMark, 10, kLongHolderZ, 0},  Stock{Decoration::WideSpark, 10, kLongHolderZ, 0},
    Stock{Decoration::NarrowSpark, 10, kLongHolderZ, 0}, Stock{Decoration::Glow, 10, kGlowHolderZ, 0},
    Stock{Decoration::BigTile, 10, kGlowHolderZ, 0},
};

/// What each kind of row borrows besides the black tile of its wrong-tap mark.
constexpr std::array kLongPieces{Decoration::LongBody,  Decoration::LongHead,   Decoration::TileLight,
                                 Decoration::Light,     Decoration::Dot,        Decoration::FinishMark,
                                 Decoration::WideSpark, Decoration::NarrowSpark};
constexpr std::array kBigPieces{Decoration::BigTile, Decoration::Glow};
// With the mark's tile, a pair row takes three black tiles and a normal row two.
constexpr std::array kPairPieces{Decoration::BlackTile, Decoration::BlackTile};
constexpr std::array kNormalPieces{Decoration::BlackTile};

constexpr std::string_view kBlackTile = "tile_black.png";
constexpr engine::Rect kBodyInsets{0, 179, 135, 61};
constexpr float kWideSparkScale = 1.285f;
constexpr float kNarrowSparkScale = 1.1146f;

/// Text sizes are given for a screen this wide.
constexpr float kStartFontSize = 80;
constexpr float kCountFontSize = 240;
constexpr float kPointsFontSize = 80;
constexpr engine::Color kPointsColor{0, 156, 238};

engine::Ref<engine::Node> picture(std::string_view name, engine::Size size) {
    auto sprite = engine::make<engine::Sprite>(name);
    sprite->setAnchor({0, 0});
    sprite->setSize(size);
    return sprite;
}

engine::Ref<engine::Node> spark(float scale) {
    auto sprite = engine::make<engine::Sprite>();
    sprite->setSize(cellSize());
    sprite->setScale(scale);
    return sprite;
}

engine::Ref<engine::Node> makePiece(Decoration piece) {
    const engine::Size cell = cellSize();
    switch (piece) {
    case Decoration::BlackTile:
        return picture(kBlackTile, cell);
    case Decoration::BigTile:
        return picture(kBlackTile, cell * 2);
    case Decoration::LongBody: {
        auto body = engine::make<engine::NineSlice>("black.png", kBodyInsets);
        body->setSize(cell);
        return body;
    }
    case Decoration::LongHead:
        return picture("long_head.png", {cell.width, cell.width});
    case Decoration::TileLight:
        return picture("long_tilelight.png", cell);
    case Decoration::Light:
        return picture("long_light.png", cell);
    case Decoration::FinishMark:
        return picture("long_finish.png", cell);
    case Decoration::Dot: {
        engine::Ref<engine::Node> dot = engine::loadLayout("dot.csb");
        // A layout that can't be loaded leaves an empty node, so the pool still gets its full
        // count.
        dot = dot ? dot : engine::make<engine::Node>();
        dot->setPosition({cell.width / 2, cell.height});
        return dot;
    }
    case Decoration::WideSpark:
        return spark(kWideSparkScale);
    case Decoration::NarrowSpark:
        return spark(kNarrowSparkScale);
    default:
        return engine::make<engine::Node>();
    }
}

// The spans point to arrays at namespace scope, so they outlive the call. A kind without pieces,
// such as Rest, gets an empty span and borrows only the black tile.
std::span<const Decoration> piecesOf(RowType kind) {
    switch (kind) {
    case RowType::Normal:
        return kNormalPieces;
    case RowType::Big:
        return kBigPieces;
    case RowType::Double:
    case RowType::Heavy:
        return kPairPieces;
    case RowType::Long:
    case RowType::Accompany:
        return kLongPieces;
    default:
        return {};
    }
}

} // namespace

RowDecorations::RowDecorations(engine::Node& board) : m_board(board), m_notes(board.add<engine::Node>()) {
    m_notes->setZOrder(kNotesZ);
    std::map<int, engine::Node*> holders;
    for (const Stock& stock : kStock) {
        // A new key starts as null, and the reference stores the new node in the map: the values
        // 10, 20 and 30 make three holders.
        engine::Node*& holder = holders[stock.holderZ];
        if (!holder) {
            holder = board.add<engine::Node>();
            holder->setZOrder(stock.holderZ);
        }
        for (int count = 0; count < stock.count; ++count) {
            auto piece = makePiece(stock.piece);
            piece->setVisible(false);
            // The holder must get its reference before the next line moves this one into the pool.
            holder->addChild(piece, stock.z);
            poolOf(stock.piece).push_back(std::move(piece));
        }
    }
}

// The view must have its row by now, since a normal view is asked whether it is the start tile.
// The mark's black tile goes in first, then the kind's pieces, then a label: with enough pieces in
// the pools, an accompanied row ends up with 1 + 8 + 1 = 10 entries.
void RowDecorations::setupRow(BattleRowLayer& view) {
    lend(view, Decoration::BlackTile);
    for (const Decoration piece : piecesOf(view.kind())) {
        lend(view, piece);
    }
    const float textScale = boardScale();
    if (view.kind() == RowType::Normal && view.row().isStartTile()) {
        lendLabel(view, LanguageManage::getInstance().getlanguageData("game_start"),
                  kStartFontSize * textScale, engine::kWhite);
        // lendLabel adds its label at the end even when the pools are empty, so the last entry is
        // a label and the cast holds.
        auto& label = static_cast<engine::Label&>(*view.decorations().back().node);
        // Only shrinks: 400 wide with room for 300 gives 0.75, and 200 wide stays at 1.
        label.setScale(std::min(widestBoardLabel() / label.width(), 1.0f));
        view.setStartLabel(&label);
    } else if (view.kind() == RowType::Big) {
        lendLabel(view, "1", kCountFontSize * textScale, engine::kWhite);
    } else if (view.kind() == RowType::Long || view.kind() == RowType::Accompany) {
        lendLabel(view, "1", kPointsFontSize * textScale, kPointsColor);
    }
    if (auto* const accompanied = dynamic_cast<AccompnyRowLayer*>(&view)) {
        accompanied->setupNotes(*m_notes);
    }
}

void RowDecorations::removeRow(BattleRowLayer& view) {
    for (LentPiece& piece : view.decorations()) {
        if (piece.kind == Decoration::Label) {
            piece.node->removeFromParent();
        } else if (piece.kind == Decoration::BlackTile) {
            pushBackBlackTile(std::move(piece.node));
        } else {
            piece.node->setVisible(false);
            poolOf(piece.kind).push_back(std::move(piece.node));
        }
    }
    // Moving the nodes out has left empty entries behind, and labels are still referenced here
    // until now.
    view.decorations().clear();
    view.setStartLabel(nullptr);
    // The dots lie under the shared notes node, so they would stay on the board after the view has
    // gone.
    if (auto* const accompanied = dynamic_cast<AccompnyRowLayer*>(&view)) {
        accompanied->removeNotes();
    }
}

// Picture and scale are put back because the next borrower gets the tile as it is.
void RowDecorations::pushBackBlackTile(engine::Ref<engine::Node> tile) {
    if (auto* const sprite = dynamic_cast<engine::Sprite*>(tile.get())) {
        sprite->setPicture(kBlackTile);
    }
    tile->setVisible(false);
    tile->setScale(1);
    poolOf(Decoration::BlackTile).push_back(std::move(tile));
}

// An empty pool lends nothing and reports nothing, so a view may hold fewer pieces than its kind
// lists.
void RowDecorations::lend(BattleRowLayer& view, Decoration piece) {
    auto& pool = poolOf(piece);
    if (!pool.empty()) {
        view.decorations().push_back({piece, std::move(pool.back())});
        pool.pop_back();
    }
}

// Labels bypass the pools: kPooledKinds ends just before Decoration::Label, so poolOf has no entry
// for them.
void RowDecorations::lendLabel(BattleRowLayer& view, std::string_view text, float fontSize,
                               engine::Color color) {
    auto* const label = m_board.add<engine::Label>(text, kBoardFont, fontSize);
    label->setZOrder(kLabelZ);
    label->setColor(color);
    view.decorations().push_back({Decoration::Label, label});
}

} // namespace melorune
