/*
 * Draws small scenes through the real renderer, saves a screenshot and checks single pixels of it.
 * The fixture builds a white scene that the tests fill through place; shoot then decodes the saved
 * picture into shot, and at reads it back in design coordinates. Tests that need pictures write
 * them first, because sprites and sheets load them by name. The later tests cover answers that
 * arrive at a step rather than within the call, and mouse positions on a window with bars.
 */
#include "engine/io/Files.h"
#include "engine/render/Pixels.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sdl.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Fill.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/RenderTexture.h"
#include "support/EngineTest.h"

#include <SDL_image.h>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

// Adds up the differences of the three channels and allows 6 in all, which leaves room for
// rounding in blending. Alpha is not compared.
MATCHER_P(LooksLike, expected, "") {
    *result_listener << "which is " << int{arg.r} << ", " << int{arg.g} << ", " << int{arg.b};
    return std::abs(arg.r - expected.r) + std::abs(arg.g - expected.g) + std::abs(arg.b - expected.b) <= 6;
}

/// Draws on a white ground in a window of twice the design size, with bars at the sides.
class DrawingTest : public melorune::EngineTest {
protected:
    static constexpr int kDensity = 2;

    // The design screen takes 1280 of the 1400 pixels across, which leaves a bar of 60 on either
    // side.
    DrawingTest() : EngineTest({.window = Size{1400, 2272}}) { director().runScene(scene); }

    /// Adds a square picture with one colour in its top half and another below.
    void writePicture(const std::string& name, int side, Color top, Color bottom) {
        std::vector<Color> pixels(static_cast<std::size_t>(side) * side, bottom);
        std::fill_n(pixels.begin(), pixels.size() / 2, top);
        // The surface borrows the pixel memory instead of copying it, so the vector must outlive
        // it. Color has to be four packed bytes in the order red, green, blue, alpha.
        const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
            pixels.data(), side, side, 0, side * Pixels::kChannels, SDL_PIXELFORMAT_RGBA32));
        // The empty asset makes the name resolve to a path, and the PNG then overwrites it.
        writeAsset(name, "");
        IMG_SavePNG(surface.get(), files().fullPath(name).c_str());
    }

    // Anchors the node at its lower left corner, so position and size give the covered area
    // directly.
    template <typename T, typename... Arguments>
    T* place(Vec2 position, Arguments&&... arguments) {
        T* const node = scene->add<T>(std::forward<Arguments>(arguments)...);
        node->setAnchor({0, 0});
        node->setPosition(position);
        return node;
    }

    void shoot() {
        const std::string path = profile() / "shot.png";
        // A failed assertion leaves this function but not the calling test, and shot then keeps
        // its earlier content.
        ASSERT_TRUE(director().saveScreenshot(path));
        shot = Pixels::decode(path);
    }

    Color at(int x, int y) const {
        // Rows of the picture run downwards while design y runs upwards: y 149 is row 2272 - 1 -
        // 298 = 1973.
        const int pixel = (shot.height - 1 - y * kDensity) * shot.width + x * kDensity;
        const std::uint8_t* const bytes = &shot.bytes.at(static_cast<std::size_t>(pixel) * Pixels::kChannels);
        return {bytes[0], bytes[1], bytes[2]};
    }

    // The base class is constructed before this member, and the constructor's body then runs the
    // scene.
    Ref<Node> scene = make<Fill>(kWhite, kScreenSize);
    Pixels shot;
};

TEST_F(DrawingTest, OpacityCascadesAndClippingCuts) {
    Node* const frame = place<Node>({100, 100}, Size{50, 50});
    frame->setClipping(true);
    frame->setOpacity(128);
    frame->add<Fill>(kRed, Size{200, 200});
    place<Fill>({300, 300}, kBlue, Size{10, 10});
    shoot();
    EXPECT_EQ(shot.width, 1280);
    // Red at 128 of 255 over white leaves 127 of the other two channels.
    EXPECT_THAT(at(149, 149), LooksLike(Color{255, 127, 127}));
    // The frame covers 100 up to but not including 150, so this is the first column cut off.
    EXPECT_THAT(at(150, 149), LooksLike(kWhite));
    EXPECT_THAT(at(149, 150), LooksLike(kWhite));
    // A sibling drawn after the frame shows neither its clipping nor its opacity.
    EXPECT_THAT(at(305, 305), LooksLike(kBlue));
}

TEST_F(DrawingTest, SheetFramesUseTheDensePictureAndSurviveDropping) {
    // The plain picture is black and the dense one coloured, so a wrong choice shows up in the
    // pixels.
    writePicture("sheets/tiles.png", 40, kBlack, kBlack);
    writePicture("sheets/tiles@2x.png", 80, kRed, kGreen);
    writeAsset(
        "sheets/tiles.plist",
        R"({"texture": "tiles.png", "frames": {"top.png": [0, 0, 40, 20], "all.png": [0, 0, 40, 40]}})");
    ASSERT_TRUE(textures().addSheet("sheets/tiles.plist"));
    textures().dropUnused();
    // Sizes stay in the sheet's own units, although the dense picture has twice the pixels.
    EXPECT_EQ(place<Sprite>({0, 0}, "top.png")->size(), (Size{40, 20}));
    place<Sprite>({100, 0}, "all.png")->setFlippedY(true);
    // The stretched middle is measured from the top: 25 rows above it and 5 below keep their
    // height.
    place<NineSlice>({200, 0}, "all.png", Rect{10, 25, 20, 10})->setSize({100, 300});
    director().draw();
    // The white ground takes one call, and the three pictures from one sheet share the other.
    EXPECT_EQ(director().window()->renderer().drawCalls(), 2);
    textures().dropUnused();
    shoot();
    EXPECT_THAT(at(20, 10), LooksLike(kRed));
    EXPECT_THAT(at(120, 5), LooksLike(kRed));
    EXPECT_THAT(at(120, 35), LooksLike(kGreen));
    // The upper 25 units cover 275 to 300 unstretched, and the picture changes colour 20 below its
    // top, at 280. Red therefore lies just above that height and green just below.
    EXPECT_THAT(at(295, 282), LooksLike(kRed));
    EXPECT_THAT(at(295, 277), LooksLike(kGreen));
}

TEST_F(DrawingTest, RenderTextureMasksOnePictureByAnother) {
    writePicture("mask.png", 100, kBlack, kTransparent);
    const auto mask = make<Sprite>("mask.png");
    writePicture("photo.png", 200, kGreen, kGreen);
    const auto photo = make<Sprite>("photo.png");
    // The mask replaces what is in the texture, alpha included. The photo is then multiplied by
    // that alpha, so the mask has to come first in compose.
    mask->setBlend({BlendFactor::One, BlendFactor::Zero});
    photo->setBlend({BlendFactor::DestinationAlpha, BlendFactor::Zero});
    mask->setPosition({50, 50});
    photo->setPosition({50, 50});
    place<RenderTexture>({100, 100}, Size{100, 100})->compose({mask, photo});
    place<Fill>({500, 900}, kBlue, Size{10, 10});
    shoot();
    EXPECT_THAT(at(150, 175), LooksLike(kGreen));
    EXPECT_THAT(at(150, 125), LooksLike(kWhite));
    // The photo is 200 wide and would reach x 250, but the texture ends at 200.
    EXPECT_THAT(at(210, 175), LooksLike(kWhite));
    // Shows that drawing has gone back to the screen after the texture was filled.
    EXPECT_THAT(at(505, 905), LooksLike(kBlue));
}

TEST_F(DrawingTest, InkFillsTheTextBoxInEveryScript) {
    for (const char* text : {"Hold 120", "Плитки", "مستوى جديد", "黑色方块", "タイル", "검은 타일"}) {
        scene->removeAllChildren();
        auto* const label = place<Label>({50, 50}, text, "regular", 60.0f);
        label->setColor(kBlack);
        shoot();
        std::vector<int> columns;
        // Going column by column keeps the list sorted, so its front and back are the leftmost and
        // rightmost ink.
        for (int x = 0; x < 500; ++x) {
            for (int y = 0; y < 200; ++y) {
                if (at(x, y).r < kOpaque / 2) {
                    columns.push_back(x);
                    // Half the height would be the edge of the box; 0.6 allows a tenth of the
                    // height beyond it.
                    ASSERT_NEAR(y, label->worldBox().center().y, 0.6 * label->height()) << text;
                }
            }
        }
        ASSERT_FALSE(columns.empty()) << text;
        EXPECT_NEAR(columns.front(), label->worldBox().x, 8) << text;
        EXPECT_NEAR(columns.back(), label->worldBox().right(), 8) << text;
    }
}

// A word reaches the device when it is drawn, which may be frames after it was first rasterised.
TEST_F(DrawingTest, AWordFirstCutOffShowsWhenItComesIntoView) {
    Node* const window = place<Node>({0, 0}, Size{150, 200});
    window->setClipping(true);
    auto* const label = window->add<Label>("Hold 120", "regular", 60.0f);
    label->setAnchor({0, 0});
    label->setPosition({50, 50});
    label->setColor(kBlack);
    const auto inkBetween = [&](float left, float right) {
        int inked = 0;
        for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x) {
            for (int y = 50; y < 50 + static_cast<int>(label->height()); ++y) {
                inked += at(x, y).r < kOpaque / 2 ? 1 : 0;
            }
        }
        return inked;
    };
    shoot();
    ASSERT_GT(inkBetween(50, 150), 0);
    ASSERT_EQ(inkBetween(150, label->worldBox().right()), 0);
    // One more frame passes with the rest of the word still hidden, so the word is no longer new
    // when the window widens.
    director().draw();

    window->setSize({500, 200});
    shoot();
    EXPECT_GT(inkBetween(150, label->worldBox().right()), 0);
}

TEST_F(DrawingTest, CaptureLeavesOutTheOverlayAndAnswersAtTheNextStep) {
    director().overlay().add<Fill>(kRed, kScreenSize);
    std::string saved;
    director().captureScreen("share.png",
                             [&](bool ok, const std::string& path) { saved = ok ? path : "failed"; });
    // Nothing is answered within the call, so saved has to live until the step below.
    EXPECT_EQ(saved, "");
    step();
    ASSERT_EQ(saved, profile() / "share.png");
    shot = Pixels::decode(saved);
    // The red overlay covers the whole screen, so white here means it was left out.
    EXPECT_THAT(at(10, 10), LooksLike(kWhite));
}

TEST_F(DrawingTest, BadPicturesAndSheetsGiveOneLineEach) {
    writePicture("whole.png", 64, kRed, kGreen);
    // A PNG's signature and header chunk take 33 bytes, so 40 keep a valid header and cut off what
    // follows.
    writeAsset("cut.png", files().read("whole.png").value().substr(0, 40));
    writeAsset("noise.png", "not a picture");
    writeAsset("short.plist", R"({"texture": "whole.png", "frames": {"a.png": [1, 2]}})");
    for (const char* picture : {"absent.png", "noise.png", "cut.png"}) {
        place<Sprite>({0, 0}, picture);
    }
    EXPECT_FALSE(textures().addSheet("short.plist"));
    EXPECT_FALSE(textures().addSheet("absent.plist"));
    // With the screenshot below, the broken sprites are drawn more than once, yet each file may be
    // logged a single time.
    director().draw();
    shoot();
    EXPECT_THAT(at(10, 10), LooksLike(kWhite));
    for (const char* file : {"absent.png", "noise.png", "cut.png", "short.plist", "absent.plist"}) {
        EXPECT_EQ(logs().count(file), 1) << file;
    }
}

TEST_F(DrawingTest, BackgroundLoadingAnswersOnTheMainThreadAtTheStepAfterItsDecoding) {
    // Large enough that a wait which did not wait would end long before the decoding.
    writePicture("late.png", 1024, kRed, kRed);
    std::map<std::string, bool> answers;
    for (const char* file : {"late.png", "absent.png"}) {
        textures().loadAsync(file, [&answers, file, main = std::this_thread::get_id()](bool loaded) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            answers[file] = loaded;
        });
    }
    constexpr auto kPatience = std::chrono::minutes(1);
    ASSERT_TRUE(textures().waitUntilDecoded(kPatience)) << "still decoding after a minute";
    // Waiting covers the decoding alone; the answers are held back until the engine steps.
    EXPECT_THAT(answers, IsEmpty());
    step();
    // The map sorts by name, so the order in which the two loads finish does not matter.
    EXPECT_THAT(answers, ElementsAre(Pair("absent.png", false), Pair("late.png", true)));
}

TEST_F(DrawingTest, MouseLandsOnTheLetterboxedScreen) {
    std::vector<Vec2> touches;
    scene->setTouchHandler({.began = [&](const Touch& touch) {
        touches.push_back(touch.position);
        return true;
    }});
    // The click at 10 falls on the 60 wide bar. The one at 260 gives x (260 - 60) / 2 = 100, and y
    // 272 from the top gives 1136 - 136 = 1000.
    for (const int x : {10, 260}) {
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = 272;
        SDL_PushEvent(&event);
    }
    director().window()->pumpEvents(director());
    step();
    ASSERT_EQ(touches.size(), 1) << "the first click is on a bar";
    EXPECT_NEAR(touches[0].x, 100, 0.5);
    EXPECT_NEAR(touches[0].y, 1000, 0.5);
}

} // namespace
} // namespace engine
