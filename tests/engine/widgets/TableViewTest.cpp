/*
 * Drives a table view of variable row heights through scrolling, reloading, taps, drags, flings
 * and the wheel. The source's callbacks keep a model of the table: which rows have a cell, which
 * cell objects were ever used, and what the user's touches caused. Filling and recycling check
 * that model as they go, so a row filled twice or recycled without a cell fails in whichever test
 * it happens. The tests then compare the model and the scroll position with what the gesture
 * should give.
 */
#include "engine/widgets/TableView.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/WidgetTest.h"

#include <set>

namespace engine {
namespace {

using testing::ElementsAre;

// Steps enough for a coast, a spring back or a wheel turn to come to rest before the position is
// read.
constexpr int kLongEnough = 200;

/// A view 500 high on rows that are 300 (the first) and 100 high. Each has a button over its left half.
class TableViewTest : public WidgetTest {
protected:
    TableViewTest() { table->reload(); }

    TableSource source() {
        const auto note = [this](const char* what) {
            return [this, what](TableCell& cell) { events.push_back(what + std::to_string(cell.row())); };
        };
        return {.rowCount = [this] { return rows; },
                .rowHeight = [](int row) { return row == 0 ? 300.0f : 100.0f; },
                .fill = [this](TableCell& cell) { fill(cell); },
                .recycle = [this](TableCell& cell) { EXPECT_EQ(shown.erase(cell.row()), 1U); },
                .highlight = note("highlight "),
                .unhighlight = note("unhighlight "),
                .touched = note("touched ")};
    }

    void fill(TableCell& cell) {
        EXPECT_TRUE(shown.insert(cell.row()).second);
        // A reused cell still has its button from the first time. The click handler asks the cell
        // for its row when it runs, so it reports the row the cell shows by then.
        if (cells.insert(&cell).second) {
            auto* const button = cell.add<Button>();
            button->setAnchor({});
            button->setSize({200, 100});
            button->onClick([this, &cell] { events.push_back("click " + std::to_string(cell.row())); });
        }
        // The hook is taken out before it runs, so a reload inside it fills cells without calling
        // it again.
        if (const auto once = std::exchange(whileFilling, {})) {
            once();
        }
    }

    // Y points up, so the top of the table shows at the smallest offset. With 100 rows the content
    // is 300 + 99 * 100 = 10200 high, which puts that offset at 500 - 10200 = -9700.
    float scrolled() const { return table->offset().y - table->minOffset().y; }

    void fling(float speed) {
        press({100, 50});
        for (int move = 1; move <= 3; ++move) {
            slide({100, 50 + speed * move});
        }
        lift();
    }

    int rows = 100;
    std::set<int> shown;
    std::set<TableCell*> cells;
    std::vector<std::string> events;
    std::function<void()> whileFilling;
    // Declared last, because its callbacks use the members above.
    TableView* table = stage().add<TableView>(Size{400, 500}, source());
};

TEST_F(TableViewTest, HasCellsOnlyForTheRowsInViewAndReusesThem) {
    EXPECT_THAT(shown, ElementsAre(0, 1, 2));
    ASSERT_NE(table->cellAt(1), nullptr);
    // Row 0 takes 200 to 500 of the view, which leaves 100 to 200 for row 1 and 0 to 100 for row
    // 2.
    EXPECT_EQ(table->cellAt(1)->worldBox(), (Rect{0, 100, 400, 100}));
    for (float y = table->minOffset().y; y < 100; y += 37) {
        table->setOffset({0, y});
    }
    EXPECT_THAT(shown, ElementsAre(95, 96, 97, 98, 99));
    // A view 500 high can touch six rows of 100 when it stands between two of them.
    EXPECT_LE(cells.size(), 6U);
}

TEST_F(TableViewTest, ReloadingKeepsTheDistanceFromTheTopAsFarAsItCan) {
    table->setOffset(table->minOffset() + Vec2{0, 350});
    rows = 50;
    table->reload();
    EXPECT_EQ(scrolled(), 350);

    // Two rows are 400 high, less than the view, so the distance cannot be kept and the first row
    // goes to the top edge at 500.
    rows = 2;
    table->reload();
    ASSERT_NE(table->cellAt(0), nullptr);
    EXPECT_EQ(table->cellAt(0)->worldBox().top(), 500);

    rows = 0;
    table->reload();
    EXPECT_TRUE(shown.empty());
}

TEST_F(TableViewTest, TheSourceMayReloadWhileItFillsACell) {
    // The inner reload leaves a single row while the outer one is still at work, which must not go
    // on to fill rows that are gone.
    whileFilling = [this] {
        rows = 1;
        table->reload();
    };
    table->reload();
    EXPECT_THAT(shown, ElementsAre(0));
}

TEST_F(TableViewTest, ATapGoesToTheButtonOrElseToTheCell) {
    // The points are the button of row 1, the bare right half of row 2, and a place above the
    // view, which causes nothing.
    click({100, 150});
    click({300, 50});
    click({300, 600});
    EXPECT_THAT(events, ElementsAre("click 1", "highlight 2", "unhighlight 2", "touched 2"));
}

TEST_F(TableViewTest, ADragFollowsTheFingerAndClicksNothing) {
    for (const float x : {100.0f, 300.0f}) {
        press({x, 150});
        slide({x, 190});
        // Holding the finger still uses up its speed, so the lift starts no coast and the two
        // drags add up to exactly 2 * 40 = 80.
        step(10);
        lift();
    }
    step(kLongEnough);
    EXPECT_EQ(scrolled(), 80);
    EXPECT_THAT(events, ElementsAre("highlight 1", "unhighlight 1"));
}

TEST_F(TableViewTest, AFlingCoastsAsFarAsItsRecordPredicts) {
    EXPECT_EQ(table->lastTouchEnd(), Vec2{});
    fling(30);
    EXPECT_EQ(table->lastTouchEnd(), (Vec2{100, 140}));
    EXPECT_EQ(table->lastScrollDistance(), (Vec2{0, 30}));
    table->clearTouchRecord();
    EXPECT_EQ(table->lastTouchEnd(), Vec2{});

    step(kLongEnough);
    // The finger drags 3 * 30 = 90. After that every step moves kFriction times the one before,
    // and the sum of 30f + 30f² + ... is 30f / (1 - f).
    EXPECT_NEAR(scrolled(), 90 + 30 * ScrollView::kFriction / (1 - ScrollView::kFriction), 12);
}

TEST_F(TableViewTest, ATouchStopsAFlingWithoutClicking) {
    fling(60);
    // The touch lands on the left half, where a button would click if the table were at rest.
    click({100, 250});
    const float caughtAt = scrolled();
    step(10);
    EXPECT_EQ(scrolled(), caughtAt);
    EXPECT_TRUE(events.empty());
}

TEST_F(TableViewTest, SpringsBackFromBeyondItsEnd) {
    fling(-15);
    EXPECT_LT(scrolled(), 0);
    step(kLongEnough);
    EXPECT_EQ(scrolled(), 0);

    table->setBounces(false);
    fling(-15);
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(TableViewTest, TheWheelScrollsItFromUnderThePointer) {
    int scrolls = 0;
    table->onScroll([&] { ++scrolls; });
    input().turnWheel({{100, 700}, {0, -1}});
    step(2);
    EXPECT_EQ(scrolls, 0);

    // Two turns before a step must both count, 120 each.
    input().turnWheel({{100, 100}, {0, -1}});
    input().turnWheel({{100, 100}, {0, -1}});
    step(kLongEnough);
    EXPECT_EQ(scrolled(), 240);
    EXPECT_GT(scrolls, 1);
}

} // namespace
} // namespace engine
