/*
 * Drives a KMusicPlayer frame by frame and compares the notes it sounds, and the frames they fall
 * in, with a written expectation. A tile is built from notation, queued by Play and sounded by the
 * UpdateTime calls inside listen. The notes are read back from the CMusicTrackArchive singleton,
 * so writing to it must have begun before the first listen.
 */
#include "sound/KMusicPlayer.h"

#include "engine/scene/Scheduler.h"
#include "sound/CMusicTrackArchive.h"
#include "sound/notation/KMusicBlockBuilder.h"
#include "support/EngineTest.h"

namespace melorune {
namespace {

/// At 60 beats a minute, so that a beat is 60 frames.
class MusicPlayerTest : public EngineTest {
protected:
    MusicPlayerTest() { startRun(); }

    void startRun() {
        m_player.emplace().setBpm(60);
        CMusicTrackArchive::instance().BeginWriteArchive();
    }

    KMusicBlock& tile(const std::string& melody, const std::vector<std::string>& accompaniments = {}) {
        m_builder.Init(melody, accompaniments, 1.0f);
        m_builder.ParseAndBuild(4 * kUnitsPerBeat);
        return m_builder.GetBlocks().at(0);
    }

    /// What sounds during the next frames, as "note@frame", counted from 1.
    std::string listen(int frames) {
        const auto& track = CMusicTrackArchive::instance().entries();
        // The archive still holds the notes of earlier calls, so reading starts behind them.
        std::size_t next = track.size();
        std::string heard;
        for (int frame = 1; frame <= frames; ++frame) {
            step();
            m_player->UpdateTime(engine::kStepSeconds);
            for (; next < track.size(); ++next) {
                heard += (heard.empty() ? "" : " ") + track[next].note + "@" + std::to_string(frame);
            }
        }
        return heard;
    }

    KMusicBlockBuilder m_builder;
    std::optional<KMusicPlayer> m_player;
};

TEST_F(MusicPlayerTest, SoundsEachPlayStyleInItsRhythm) {
    const std::pair<std::string, std::string> cases[] = {
        {"(c.Z.g)[K]", "c@1 g@1"},
        {"(c@e@g)[K]", "c@1 e@7 g@13"},
        {"(c~e.g~a)[K]", "c@1 e@21 g@21 a@41"},
        {"(c~d$e)[K]", "c@1 d@31"},
        {"(c%d)[K]", "c@1 d@19"},
        {"(c!d!e)[J]", "c@1 d@10 e@19"},
        {"(c&d)[L]", "c@1 d@6 c@11 d@16 c@21 d@25 c@30"},
        {"(c^d^e)[L]", ""},
    };
    // One player serves all the cases, so each must have run out before the next begins. Steps
    // count from the frame in which the cell sounds: thirds of a beat fall on 1, 1 + 20 = 21 and
    // 41.
    for (const auto& [melody, expected] : cases) {
        tile(melody).Play(*m_player, KMusicBlock::kAllCells);
        EXPECT_EQ(listen(120), expected) << melody;
        EXPECT_TRUE(m_player->isIdle());
    }
}

TEST_F(MusicPlayerTest, AccompanimentUnderALaterCellWaitsForItsStartOnlyOnce) {
    // e starts half a beat after d1, so it waits 60 + 30 = 90 frames. Counting the start of d1
    // twice would give 150.
    tile("2<c1[K],d1[K]>", {"c[K],d[L],e[L]"}).Play(*m_player, KMusicBlock::kAllCells);
    EXPECT_EQ(listen(180), "c1@1 c@1 d1@60 d@60 e@90");
}

TEST_F(MusicPlayerTest, ASingleCellOrAccompanimentPointSoundsAtOnce) {
    KMusicBlock& block = tile("6<c1[K],d1[K]>", {"c[K],d[K]", "T,f[K]"});
    block.Play(*m_player, KMusicBlock::kAllCells);
    block.PlayAccompany(*m_player, KMusicBlock::kAllCells);
    EXPECT_EQ(listen(60), "c1@1 c@1 d1@60 d@60 f@60");

    for (const int index : {1, 2, -2}) {
        block.Play(*m_player, index);
        block.PlayAccompany(*m_player, index);
    }
    EXPECT_EQ(listen(90), "d1@1 d@1 f@1");
}

TEST_F(MusicPlayerTest, CellsThatARunLeftQueuedSoundInTheNext) {
    KMusicBlock& block = tile("c1[K]", {"U,c[L]"});
    block.Play(*m_player, KMusicBlock::kAllCells);
    EXPECT_EQ(listen(10), "c1@1");
    // The old player goes while c still waits, but the cell lives on in the builder. Nothing of
    // that wait may stick to it, or the new player would not sound it.
    startRun();
    block.Play(*m_player, KMusicBlock::kAllCells);
    EXPECT_EQ(listen(60), "c1@1 c@30");
}

TEST_F(MusicPlayerTest, ACellSoundedAgainLetsTheStepsItStillOwesRunOn) {
    KMusicBlock& block = tile("(c@e@g)[K]");
    block.Play(*m_player, KMusicBlock::kAllCells);
    EXPECT_EQ(listen(4), "c@1");
    block.Play(*m_player, KMusicBlock::kAllCells);
    // Four frames have passed, so e and g of the first round, due at 7 and 13, come at 3 and 9.
    EXPECT_EQ(listen(30), "c@1 e@3 e@7 g@9 g@13");
}

TEST_F(MusicPlayerTest, TheMusicMayGoBeforeThePlayer) {
    tile("2<(c~d)[K],e[K]>").Play(*m_player, KMusicBlock::kAllCells);
    EXPECT_EQ(listen(1), "c@1");
    m_builder.clear();
    // e was still queued and comes at 60 - 1 = 59. The d that the sounded cell still owed is no
    // longer heard.
    EXPECT_EQ(listen(90), "e@59");
}

} // namespace
} // namespace melorune
