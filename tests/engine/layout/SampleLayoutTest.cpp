/*
 * Draws the sample layout, saves a screenshot and compares single pixels with the expected
 * colours. The constructor opens a window scaled by the parameter and runs the layout as the
 * scene; the test then adds a table, steps, and calls shoot() before colorAt(), which reads the
 * picture that shoot() left in m_shot. Points are given in layout units, so one set of probes
 * serves both densities.
 */
#include "engine/io/Text.h"
#include "engine/layout/LayoutFixture.h"
#include "engine/scene/Fill.h"
#include "engine/widgets/TableView.h"

#include <SDL_image.h>

namespace engine {
namespace {

constexpr Color kPaper = Color::hex(0xF7F3EA);
constexpr Color kInk = Color::hex(0x14161F);
constexpr Color kAction = Color::hex(0x12A5A0);
constexpr Color kGold = Color::hex(0xE2A93B);

/// Draws the sample at as many pixels to a unit as the parameter says, and leaves it in the build folder.
class SampleLayoutTest : public melorune::EngineTest, public testing::WithParamInterface<int> {
protected:
    SampleLayoutTest() : EngineTest({.window = kScreenSize * GetParam()}) {
        addLayoutFixtures();
        director().runScene(loadLayout("sample.csb"));
    }

    static void addTable(Node& area) {
        const auto fill = [](TableCell& cell) {
            // Emptied first, so that filling a cell again does not pile up fills.
            cell.removeAllChildren();
            cell.add<Fill>(cell.row() % 2 == 0 ? kInk : kGold, cell.size());
        };
        area.add<TableView>(area.size(),
                            TableSource{[] { return 9; }, [](int row) { return 40.0f + 20 * row; }, fill})
            ->reload();
    }

    bool shoot() {
        // The density is part of the name, so the two runs do not overwrite each other's picture.
        const std::string file =
            melorune::builtAssets().parent_path() / format("sample-layout-%dx.png", GetParam());
        if (director().saveScreenshot(file)) {
            const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
            // Converted to four bytes a pixel in a fixed order, because colorAt reads the pixels
            // as Color values.
            m_shot.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        }
        return m_shot != nullptr;
    }

    // Needs a successful shoot() and a point with y of at least 1. Points count from the bottom
    // and picture rows from the top, so y is subtracted from the height: at density 2 the point
    // 136, 645 is read in column 272, 1290 rows up from the height.
    Color colorAt(Vec2 point) const {
        const int x = static_cast<int>(point.x) * GetParam();
        const int y = m_shot->h - static_cast<int>(point.y) * GetParam();
        return static_cast<const Color*>(m_shot->pixels)[y * m_shot->w + x];
    }

private:
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

    Surface m_shot{nullptr, SDL_FreeSurface};
};

TEST_P(SampleLayoutTest, DrawsEveryWidget) {
    ASSERT_NE(director().scene(), nullptr) << "the sample cannot be loaded";
    Node* const area = director().scene()->find("tableArea");
    ASSERT_NE(area, nullptr);
    addTable(*area);
    step(40);
    ASSERT_TRUE(shoot());
    EXPECT_THAT(logs().badContent(), testing::IsEmpty());

    // Several probes form pairs on either side of an edge: 220 and 236 straddle the end of the
    // bar's filling, 210 and 198 the lower edge of the list.
    const std::tuple<const char*, Vec2, Color> probes[] = {
        {"a button's face", {136, 645}, kAction},
        {"its rounded corner", {50, 640}, kPaper},
        {"the filled part of the bar", {220, 554}, kGold},
        {"the empty part", {236, 554}, kInk},
        {"the ring at three o'clock", {464, 554}, kAction},
        {"the ring at nine o'clock", {384, 554}, kPaper},
        {"the list's last visible item", {110, 210}, kAction},
        {"what the list cuts off", {110, 198}, kPaper},
        {"the table's second row", {460, 400}, kGold},
    };
    for (const auto& [what, point, color] : probes) {
        EXPECT_EQ(colorAt(point), color) << what;
    }
    EXPECT_NE(colorAt({504, 645}), kAction) << "a disabled button is faint";

    // No release follows, so the button is still held down when the second picture is taken.
    input().touchDown(0, {136, 674});
    step(5);
    ASSERT_TRUE(shoot());
    EXPECT_EQ(colorAt({50, 674}), kPaper) << "a pressed button shrinks";
}

// Runs the test at one and at two pixels to a unit.
INSTANTIATE_TEST_SUITE_P(AtBothDensities, SampleLayoutTest, testing::Values(1, 2));

} // namespace
} // namespace engine
