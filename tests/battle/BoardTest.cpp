/*
 * Checks the views that draw the rows of a battle board: lent rewards and decorations, shading,
 * and the light and colour of a held tile. Most tests make a row with viewOf, which takes a view
 * of that kind from the shared RowLayerBuffer and binds it to the row. They then change the row's
 * state, let the view follow with updateDisplay or setSpritePos, and look through the node tree
 * for the sprites, labels and positions that result. Pieces borrowed from a pool or a
 * RowDecorations stock hang outside the row, so their return is checked as closely as their
 * lending.
 */
#include "battle/model/BattleField.h"
#include "battle/views/BattleMainLayer.h"
#include "battle/views/LongRowLayer.h"
#include "battle/views/RewardLayer.h"
#include "battle/views/RowLayerBuffer.h"
#include "engine/io/Files.h"
#include "engine/scene/Fill.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "rig/Environment.h"
#include "support/EngineTest.h"

#include <cmath>

namespace melorune {
namespace {

// Allows a hundredth of slack on both axes, since the positions are products and sums of floats.
// The argument can be of any type with members x and y.
MATCHER_P2(IsNear, x, y, "") {
    constexpr float kSlack = 0.01f;
    return std::abs(arg.x - x) < kSlack && std::abs(arg.y - y) < kSlack;
}

class BoardTest : public EngineTest {
protected:
    /// A view of the kind, bound to a new row of it.
    engine::Ref<BattleRowLayer> viewOf(RowType kind, int lattice, bool fromSong = true) {
        // The fixture owns the row and the view is bound to it by reference, so the row has to be
        // stored before the binding.
        m_rows.push_back(std::make_shared<RowNode>(lattice, kind));
        if (fromSong) {
            // A place marks the row as one taken from the song. Without it a normal row is lent a
            // start label, which is what the start label test asks for by passing false.
            m_rows.back()->place = SongPlace{};
        }
        auto view = RowLayerBuffer::instance().GetRowLayer(kind);
        view->bindBattleNode(*m_rows.back());
        return view;
    }

    // Looks at direct children alone. Lent labels hang straight on the board, so a label deeper in
    // the tree would not be counted.
    static int labelsOn(const engine::Node& board) {
        return static_cast<int>(std::ranges::count_if(board.children(), [](const auto& child) {
            return dynamic_cast<const engine::Label*>(child.get()) != nullptr;
        }));
    }

    /// The first sprite of that picture among the node's descendants.
    static const engine::Sprite* spriteOf(const engine::Node& node, std::string_view picture) {
        // Goes depth first: a child is tested before its own descendants, and its whole subtree
        // before the next sibling. With several matches, the earliest in that order is returned.
        for (const auto& child : node.children()) {
            const auto* const sprite = dynamic_cast<const engine::Sprite*>(child.get());
            if (sprite && sprite->picture() == picture) {
                return sprite;
            }
            if (const engine::Sprite* const found = spriteOf(*child, picture)) {
                return found;
            }
        }
        // Null means that the whole subtree has no such picture, so a caller must test the result
        // before using it.
        return nullptr;
    }

private:
    // Shared pointers keep each row at its address when the vector grows, so views bound earlier
    // in a loop still refer to live rows.
    std::vector<std::shared_ptr<RowNode>> m_rows;
};

TEST_F(BoardTest, TheTapLogIsSavedInItsFolderUnderTheTimeOfDay) {
    // On UTC, so that a file named by the local time has a known name.
    const TimeZone utc("UTC0");
    BattleMainLayer::saveTouchLog();
    // 61 seconds move both the minute and the second, so 12_00_00 becomes 12_01_01 and the second
    // save cannot land on the first file.
    engine::clock::advance(std::chrono::seconds(61));
    BattleMainLayer::saveTouchLog();

    // The clock stands at noon on 11 June.
    const auto folder = profile() / "touchLogs";
    EXPECT_EQ(engine::readFile(folder / "06_11_12_00_00.log"), field().touchLog());
    EXPECT_EQ(engine::readFile(folder / "06_11_12_01_01.log"), field().touchLog());
    // A default directory iterator is the end, so the distance is the number of entries. Two shows
    // that saving left nothing else in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
}

// Three pooled tiles meet a row with two rewards, so one tile must stay behind while the others
// are lent.
TEST_F(BoardTest, LentRewardTilesShowTheRowsRewardsAndGoBackToThePool) {
    const auto view = viewOf(RowType::Rest, kAllColumns);
    view->row().add_reward(columnBit(0), PickUp::Coin);
    view->row().add_reward(columnBit(2), PickUp::Life);
    std::vector<engine::Ref<engine::Sprite>> pool;
    for (int count = 0; count < 3; ++count) {
        pool.push_back(engine::make<engine::Sprite>());
        // The tiles start hidden and transparent, so a tile that is later found visible or opaque
        // was changed by the view and did not merely start that way.
        pool.back()->setVisible(false);
        pool.back()->setOpacity(0);
    }
    // Tiles are taken from the back of the pool. The front one is remembered to prove that it is
    // the one left over.
    const engine::Sprite* const kept = pool.front();

    view->setRewards(pool);
    view->updateDisplay(0);
    ASSERT_EQ(pool.size(), 1U);
    EXPECT_EQ(pool.front().get(), kept);
    std::vector<std::string> shown;
    for (const auto& child : view->children()) {
        if (auto* const reward = dynamic_cast<RewardLayer*>(child.get())) {
            ASSERT_FALSE(reward->children().empty());
            // The picture is expected as the reward layer's first child. The cast is unchecked, so
            // another kind of node in that position would break the test.
            const auto& tile = static_cast<const engine::Sprite&>(*reward->children().front());
            EXPECT_TRUE(tile.visible());
            shown.push_back(tile.picture());
        }
    }
    EXPECT_THAT(shown, ::testing::ElementsAre("bonus_tile_music.png", "bonus_tile_life.png"));

    view->clearRewards(pool);
    ASSERT_EQ(pool.size(), 3U);
    // The first tile was not lent and still has its opacity of 0, so it is skipped. The two that
    // came back must be detached, hidden and opaque, ready for the next row.
    for (const auto& tile : std::span(pool).subspan(1)) {
        EXPECT_EQ(tile->parent(), nullptr);
        EXPECT_FALSE(tile->visible());
        EXPECT_EQ(tile->opacity(), engine::kOpaque);
    }
    // Returning the tiles is not enough: the reward layers that held them must leave the view too.
    EXPECT_FALSE(std::ranges::any_of(view->children(), [](const auto& child) {
        return dynamic_cast<const RewardLayer*>(child.get()) != nullptr;
    }));
}

TEST_F(BoardTest, TheBoardLendsEachKindOfRowItsPiecesAndTakesThemAllBack) {
    const auto board = engine::make<engine::Node>();
    RowDecorations stock(*board);
    // The numbers are pieces taken from the stock. Each row takes one black tile for the wrong-tap
    // mark, and normal and double rows one more for each of their columns: a double row on two
    // columns takes 1 + 2 = 3, leaving 37 of 40.
    const struct {
        RowType kind;
        int lattice;
        std::size_t blackTiles, longBodies, bigTiles;
        int labels;
    } cases[] = {
        {RowType::Rest, kAllColumns, 1, 0, 0, 0},  {RowType::Normal, columnBit(1), 2, 0, 0, 0},
        {RowType::Double, kLeftPair, 3, 0, 0, 0},  {RowType::Big, kMiddleColumns, 1, 0, 1, 1},
        {RowType::Long, columnBit(3), 1, 1, 0, 1}, {RowType::Accompany, columnBit(0), 1, 1, 0, 1},
    };
    for (const auto& lent : cases) {
        const auto view = viewOf(lent.kind, lent.lattice);
        stock.setupRow(*view);
        EXPECT_EQ(stock.available(Decoration::BlackTile), 40 - lent.blackTiles)
            << static_cast<int>(lent.kind);
        EXPECT_EQ(stock.available(Decoration::LongBody), 10 - lent.longBodies);
        EXPECT_EQ(stock.available(Decoration::BigTile), 10 - lent.bigTiles);
        EXPECT_EQ(labelsOn(*board), lent.labels);
        // The accompaniment marks hang on the stock's own notes node, not on the board. All ten
        // are lent even though this row was given no bonus.
        EXPECT_EQ(stock.notes().children().size(), lent.kind == RowType::Accompany ? 10U : 0U);

        // The black tile of the wrong-tap mark comes back as it was lent.
        ASSERT_FALSE(view->decorations().empty()) << static_cast<int>(lent.kind);
        // The wrong-tap mark is the first decoration in the list, and this check depends on that
        // order.
        engine::Node* const missMark = view->decorations().front().node;
        // Visibility and scale are spoiled on purpose, so that the checks after removeRow fail
        // unless the piece is reset.
        missMark->setVisible(true);
        missMark->setScale(2);
        stock.removeRow(*view);
        EXPECT_FALSE(missMark->visible());
        EXPECT_EQ(missMark->scale(), engine::Vec2(1, 1));
        EXPECT_TRUE(view->decorations().empty());
        // The full counts must be back before the next case, because the subtractions above start
        // from 40, 10 and 10 each time round.
        EXPECT_EQ(stock.available(Decoration::BlackTile), 40U);
        EXPECT_EQ(stock.available(Decoration::LongBody), 10U);
        EXPECT_EQ(stock.available(Decoration::BigTile), 10U);
        EXPECT_EQ(labelsOn(*board), 0);
        EXPECT_TRUE(stock.notes().children().empty());
    }
}

TEST_F(BoardTest, ALentStartLabelStandsOverTheStartTileUntilItIsTapped) {
    const auto board = engine::make<engine::Node>();
    RowDecorations stock(*board);
    const auto view = viewOf(RowType::Normal, columnBit(2), false);
    stock.setupRow(*view);
    ASSERT_EQ(labelsOn(*board), 1);
    ASSERT_FALSE(view->decorations().empty());
    // The start label is the last decoration in the list. The cast is unchecked and relies on that
    // order.
    const auto& label = static_cast<engine::Label&>(*view->decorations().back().node);

    view->setY(cellSize().height);
    view->updateDisplay(0);
    // The label is a child of the board, so it does not move along with the view. setSpritePos
    // carries the view's new position over to it.
    view->setSpritePos();
    EXPECT_TRUE(label.visible());
    // Column 2 has its middle at 2.5 widths. The view stands one cell up, so the middle of its
    // tile is at 1 + 0.5 = 1.5 heights.
    EXPECT_THAT(label.position(), IsNear(2.5f * cellSize().width, 1.5f * cellSize().height));
    view->row().setIsTouched(true);
    view->updateDisplay(0);
    EXPECT_FALSE(label.visible());
}

TEST_F(BoardTest, TheLightOfAHeldTileStopsShortOfTheHeldPartUntilTheTileIsFull) {
    constexpr float kShortfall = 26;
    const float row = cellSize().height;
    const struct {
        float held; ///< Rows.
        float filled;
    } cases[] = {{1.5f, 1.5f * row - kShortfall}, {0.05f, 0}, {3, 3 * row}, {9, 3 * row}};
    for (const auto& [held, filled] : cases) {
        const auto view = viewOf(RowType::Long, columnBit(1));
        view->row().setHeight(3);
        view->row().setIsTouched(true);
        // The held part is the distance the board has moved since the press, so the press is set
        // back from the present distance by that many rows.
        view->row().pressDistance = field().distanceAt(0) - held;
        view->updateDisplay(0);
        const engine::Sprite* const light = spriteOf(*view, "long_tilelight.png");
        ASSERT_NE(light, nullptr);
        EXPECT_FLOAT_EQ(light->size().height, filled) << held << " rows held";
    }
}

TEST_F(BoardTest, AccompanimentMarksCanBeDrawnOutsideTheirView) {
    const auto board = engine::make<engine::Node>();
    auto* const notes = board->add<engine::Node>();
    // The notes node is shifted down by 100, so a mark must get a local y that is 100 higher to
    // appear in its place on the board.
    notes->setPosition({0, -100});
    const auto view = viewOf(RowType::Accompany, columnBit(1));
    board->addChild(view);
    view->setY(cellSize().height);
    view->row().add_bounus(0.5f);
    view->row().add_bounus(1);

    // The notes methods belong to this subclass. The cast relies on the buffer giving such a view
    // for an accompanied row.
    auto& accompanied = static_cast<AccompnyRowLayer&>(*view);
    accompanied.setupNotes(*notes);
    accompanied.setSpritePos();
    ASSERT_EQ(notes->children().size(), 10U);
    const float x = 1.5f * cellSize().width;
    // The view's one cell, the bonus at 0.5 rows and half a cell to the middle make 2 heights. The
    // bonus at 1 row makes 1 + 1 + 0.5 = 2.5. The 100 undoes the shift of the notes node.
    EXPECT_THAT(notes->children()[0]->position(), IsNear(x, 2 * cellSize().height + 100));
    EXPECT_THAT(notes->children()[1]->position(), IsNear(x, 2.5f * cellSize().height + 100));
    accompanied.removeNotes();
    EXPECT_TRUE(notes->children().empty());
}

// An odd row has its first and third cells at half opacity, an even row its second and fourth.
TEST_F(BoardTest, EveryOtherCellOfARowIsShaded) {
    const struct {
        bool odd;
        std::array<int, kColumns> opacities;
    } cases[] = {{true, {128, 255, 128, 255}}, {false, {255, 128, 255, 128}}};
    // The white picture at twice a column's width, so that a cell left unscaled would show.
    const auto doubled = engine::files().read("res/gameImage/tile_white@2x.png");
    ASSERT_TRUE(doubled.has_value());
    writeAsset("res/gameImage/tile_white.png", *doubled);
    for (const auto& [odd, opacities] : cases) {
        SCOPED_TRACE(odd ? "odd" : "even");
        // Two rows high, which the cells follow once the view is drawn.
        constexpr float kRows = 2;
        const auto view = viewOf(RowType::Normal, columnBit(0));
        view->row().setHeight(kRows);
        view->updateDisplay(0);
        view->setupBlockOpaOdd(odd);
        std::vector<int> shown;
        for (const auto& child : view->children()) {
            for (const auto& cell : child->children()) {
                const auto* const sprite = dynamic_cast<const engine::Sprite*>(cell.get());
                // The view holds other sprites at this depth too. The match is on the end of the
                // name, so a folder in front of it does not matter.
                if (!sprite || !sprite->picture().ends_with("tile_white.png")) {
                    continue;
                }
                // Each cell covers its own column of the row: the white picture, scaled to the column's
                // width and the row's height.
                const engine::Vec2 low = view->toLocal(sprite->toWorld({0, 0}));
                const engine::Vec2 high =
                    view->toLocal(sprite->toWorld({sprite->size().width, sprite->size().height}));
                // The cells found so far give the column, which requires them to be children in
                // order from left to right.
                const auto column = static_cast<float>(shown.size());
                EXPECT_FLOAT_EQ(low.x, column * cellSize().width) << "cell " << shown.size();
                EXPECT_FLOAT_EQ(high.x - low.x, cellSize().width) << "cell " << shown.size();
                EXPECT_FLOAT_EQ(low.y, 0) << "cell " << shown.size();
                EXPECT_FLOAT_EQ(high.y - low.y, kRows * cellSize().height) << "cell " << shown.size();
                shown.push_back(sprite->opacity());
            }
        }
        // The comparison covers the length as well, so a missing or an extra white cell fails
        // here.
        EXPECT_THAT(shown, ::testing::ElementsAreArray(opacities));
    }
}

TEST_F(BoardTest, ATallTileChangesColourAsItIsHeld) {
    // Six tenths of the way, so that no colour lies on the edge of a whole number.
    const struct {
        float height;
        bool pressed;
        float held; ///< Rows.
        engine::Color colour;
    } cases[] = {
        {1, true, 1, engine::kBlack},     {2, false, 0, {0, 255, 0}},      {2, true, 0.36f, {76, 178, 76}},
        {3, true, 0.54f, {76, 178, 178}}, {4, true, 0.72f, {76, 76, 178}}, {4, true, 9, {128, 128, 128}},
    };
    for (const auto& [height, pressed, held, colour] : cases) {
        const auto view = viewOf(RowType::Long, columnBit(0));
        view->row().setHeight(height);
        view->row().setIsTouched(pressed);
        view->row().pressDistance = field().distanceAt(0) - held;
        const engine::Color shown = view->getRightColor();
        EXPECT_EQ(std::tie(shown.r, shown.g, shown.b), std::tie(colour.r, colour.g, colour.b))
            << height << " rows, " << held << " held";
    }
}

} // namespace
} // namespace melorune
