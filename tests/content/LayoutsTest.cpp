/*
 * Loads the .csb layouts under res/UI, apart from the bases, and steps each timeline through its
 * frames. Problems are then read from the engine's log.
 */
#include "engine/layout/Layout.h"
#include "support/EngineTest.h"

namespace melorune {
namespace {

using LayoutsTest = EngineTest;

TEST_F(LayoutsTest, EveryShippedLayoutLoadsAndShowsAllItsFrames) {
    engine::files().addSearchPath("res");
    engine::files().addSearchPath("res/UI");
    const auto folder = builtAssets() / "res/UI";
    int layouts = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // A base is whole only with what its includers add.
        if (entry.path().extension() != ".csb" || entry.path().stem().string().ends_with("_base")) {
            continue;
        }
        ++layouts;
        if (const auto layout = engine::loadLayout(entry.path().lexically_relative(folder).string())) {
            // The last frame is an index, so the loop includes it.
            for (int frame = 0; frame <= layout->timeline().lastFrame(); ++frame) {
                layout->timeline().hold(frame);
            }
        }
    }
    // Without this, an empty folder would pass unnoticed.
    EXPECT_GT(layouts, 0);
    EXPECT_THAT(logs().badContent(), testing::IsEmpty());
}

} // namespace
} // namespace melorune
