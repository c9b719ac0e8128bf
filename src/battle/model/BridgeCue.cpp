/*
 * Works out, for each section with a bridge animation, the point from which just the animation's
 * length remains. Block times become rows, rows become seconds through a speed, and the blocks are
 * walked back from the section's end. In the arena the speed found for one bridge section is the
 * starting speed for the next.
 */
#include "battle/model/BridgeCue.h"

#include "battle/CAnimationManager.h"
#include "battle/model/BattleSong.h"

namespace melorune {
namespace {

/// What a hall challenge is taken to gain in speed each second.
constexpr float kAssumedAcceleration = 0.037f;
/// The empty row and the start tile.
constexpr float kLeadInRows = 2;

float rowsOf(const KMusicBlock& block, const KMusicBlockBuilder& builder) {
    return static_cast<float>(block.GetBlockTime()) / BattleSong::kUnitsPerBeat / builder.section().baseBeats;
}

float speedAtEndOf(const KMusicBlockBuilder& builder, float leadIn, float speed) {
    float rows = leadIn;
    for (const KMusicBlock& block : builder.GetBlocks()) {
        rows += rowsOf(block, builder);
    }
    // Each step is one second: at speed 2 over 5 rows, covered goes 2, 4.037, 6.111, and speed
    // ends at 2.074.
    for (float covered = speed; covered < rows; covered += speed) {
        speed += kAssumedAcceleration;
    }
    return speed;
}

BridgeCue cueBeforeEnd(const KMusicBlockBuilder& builder, float seconds, float speed) {
    float covered = 0;
    for (int index = static_cast<int>(builder.GetBlocks().size()) - 1; index >= 0; --index) {
        covered += rowsOf(builder.GetBlocks()[index], builder) / speed;
        // With blocks of 1 second and a bridge of 2.5, the third block from the end is reached at
        // 3, so the cue lies 0.5 into it.
        if (covered >= seconds) {
            return {index, covered - seconds};
        }
    }
    return {};
}

} // namespace

std::vector<std::optional<BridgeCue>> buildAnimIndex(const BattleSong& song, bool arena) {
    std::vector<std::optional<BridgeCue>> cues(song.sectionCount());
    float speed = song.firstSpeed();
    for (int number = 0; number < song.sectionCount(); ++number) {
        const KMusicBlockBuilder& builder = song.getBuilder(number);
        const MusicSection& section = builder.section();
        if (const auto* const bridge = CAnimationManager::instance().GetAnimation(section.bridgeAniId)) {
            speed = arena ? speedAtEndOf(builder, number == 0 ? kLeadInRows : 0, speed)
                          : BattleSong::speedOf(section.bpm, section.baseBeats);
            cues[number] = cueBeforeEnd(builder, bridge->time, speed);
        }
    }
    return cues;
}

} // namespace melorune
