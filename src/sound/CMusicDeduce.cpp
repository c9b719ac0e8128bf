/*
 * Prepares the music of one level in two steps. `ParseMusic` makes and initialises a builder for
 * each section of the level, and the first `GetMusicBuilders` after it does the actual parsing.
 * Later calls hand out the same builders again, which `m_parsed` keeps track of.
 */
#include "sound/CMusicDeduce.h"

#include "data/levels/CLevelManager.h"

#include <algorithm>

namespace melorune {

void CMusicDeduce::ParseMusic(int levelId) {
    // Comes before the lookup, so an unknown level leaves no builders instead of those of the
    // previous one.
    clearMusicBuilders();
    const CLevel* const level = CLevelManager::instance().GetLevel(levelId);
    if (!level) {
        return;
    }
    for (const auto& [id, section] : level->music.sections) {
        auto builder =
            std::make_unique<KMusicBlockBuilder>(MusicSection{.baseBeats = section.baseBeats,
                                                              .bpm = section.bpm,
                                                              .musicCellId = section.musicCellId,
                                                              .aniId = section.aniId,
                                                              .bridgeAniId = section.bridgeAniId,
                                                              .acceleration = section.acceleration});
        builder->Init(section.touch, section.accompaniments, section.volFactor);
        m_builders.push_back(std::move(builder));
    }
}

// The pointers stay owned by `m_builders`; do not use them after the next `ParseMusic` or
// `clearMusicBuilders`.
std::vector<KMusicBlockBuilder*> CMusicDeduce::GetMusicBuilders() {
    std::vector<KMusicBlockBuilder*> builders;
    for (const auto& builder : m_builders) {
        if (!m_parsed) {
            const float unit = builder->section().baseBeats * kUnitsPerBeat;
            // Clamped before the cast, because converting a float that is out of range for an int
            // is undefined.
            builder->ParseAndBuild(static_cast<int>(std::clamp<float>(unit, 0, kMaxStringUnits)));
        }
        builders.push_back(builder.get());
    }
    m_parsed = true;
    return builders;
}

void CMusicDeduce::clearMusicBuilders() {
    m_builders.clear();
    // Without this, the next level's builders would be handed out unparsed.
    m_parsed = false;
}

} // namespace melorune
