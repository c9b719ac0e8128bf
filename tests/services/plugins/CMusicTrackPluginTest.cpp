#include "services/plugins/CMusicTrackPlugin.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/io/Clock.h"
#include "services/ServicesTest.h"

namespace melorune {
namespace {

using CMusicTrackPluginTest = ServicesTest;

TEST_F(CMusicTrackPluginTest, LoopsTheWellFormedNotesOfTheStoredTrack) {
    constexpr int kStepMs = 100;
    user().setPlayTrack(R"({"play_track":[["c4",0],7,["d4"],[1,2],["f4","x"],["e4",300]]})");
    int elapsed = 0;
    std::vector<std::pair<int, std::string>> heard;
    engine::audio().setListener([&](const std::string& path) { heard.emplace_back(elapsed, path); });

    plugin<CMusicTrackPlugin>().playRecord();
    while ((elapsed += kStepMs) <= 3000) {
        engine::clock::advance(std::chrono::milliseconds(kStepMs));
        tick();
        if (heard.size() == 3) {
            plugin<CMusicTrackPlugin>().stopRecord();
        }
    }
    engine::audio().setListener({});

    const decltype(heard) expected{
        {0, "res/music/c4.mp3"}, {300, "res/music/e4.mp3"}, {1200, "res/music/c4.mp3"}};
    EXPECT_EQ(heard, expected);
}

} // namespace
} // namespace melorune
