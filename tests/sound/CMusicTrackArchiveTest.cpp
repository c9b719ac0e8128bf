#include "sound/CMusicTrackArchive.h"

#include "data/CDataManager.h"
#include "data/player/CUserData.h"
#include "engine/io/Clock.h"
#include "support/EngineTest.h"

namespace melorune {
namespace {

using namespace std::chrono_literals;
using TrackArchiveTest = EngineTest;

TEST_F(TrackArchiveTest, StoresWritesAndSharesTheNotesWithLongPausesShortened) {
    CMusicTrackArchive& archive = CMusicTrackArchive::instance();
    archive.AddTrack("a");
    EXPECT_TRUE(archive.entries().empty());

    archive.BeginWriteArchive();
    for (const auto& [pause, note] :
         {std::pair{9000ms, "c1"}, {500ms, "#f2"}, {6000ms, "e1"}, {250ms, "g1"}, {-10ms, "c"}}) {
        engine::clock::advance(pause);
        archive.AddTrack(note);
    }
    archive.EndWriteArchive(true);

    const std::string expected =
        R"({"samplerate":44100,"vol":0.2,"music_src":"ninesec_1_2s_wav","music_normal_len":1.2,)"
        R"("play_track":[["c1",0],["#f2",500],["e1",3500],["g1",3750],["c",6750]]})";
    EXPECT_EQ(CDataManager::instance().GetDynamicDataMgr().getPlayTrack(), expected);
    EXPECT_EQ(engine::readFile(engine::files().writablePath() + "Track.json"), expected);
    EXPECT_THAT(java().calls("ShareMusicTrack"), testing::ElementsAre(JavaArguments{expected, 2}));
}

} // namespace
} // namespace melorune
