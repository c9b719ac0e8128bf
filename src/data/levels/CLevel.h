#pragma once

#include "data/Kinds.h"
#include "data/Property.h"

#include <map>
#include <string>
#include <vector>

namespace melorune {

/// One entry of the level catalogue: a song or a hall challenge with its music, thresholds, awards and lock.
struct CLevel {
    /// The level's song and its sections.
    struct CLevelMusic {
        /// One section: a stretch of the song with its own tempo, background and note strings.
        struct CMusicCell {
            /// The section id: the level id times 100, plus the section's number.
            MELORUNE_PROPERTY(int, musicId, MusicId)
            MELORUNE_PROPERTY(int, bpm, BPM)
            /// The name of the song file, and the id of the section's entry in it.
            MELORUNE_PROPERTY(std::string, musicJson, MusicJson)
            MELORUNE_PROPERTY(int, musicCellId, MusicCellid)
            MELORUNE_PROPERTY(int, aniId, AniID)
            MELORUNE_PROPERTY(int, bridgeAniId, BridgeAniID)
            /// The beats that one row lasts.
            MELORUNE_PROPERTY(float, baseBeats, baseBeats)
            MELORUNE_PROPERTY(float, volFactor, volFactor)
            MELORUNE_PROPERTY(float, acceleration, Acceleration)
            /// The note string that the taps play.
            MELORUNE_PROPERTY(std::string, touch, Touch)
            MELORUNE_PROPERTY(std::string, accompany, Accompany)
            /// Every note string after the first, so beginning with `accompany`.
            std::vector<std::string> accompaniments;
        };

        /// The song id.
        MELORUNE_PROPERTY(int, mid, Mid)
        /// The song's name and its composer, as text keys.
        MELORUNE_PROPERTY(std::string, musicName, MusicName)
        MELORUNE_PROPERTY(std::string, musician, Musician)
        MELORUNE_PROPERTY(float, bpmIncrease, BpmIncrease)
        /// The key of the song's rows in exp.csv and gold.csv.
        MELORUNE_PROPERTY(int, musicLevel, MusicLevel)
        MELORUNE_PROPERTY(int, symbol, Symbol)
        /// By section id, which is the order of play.
        std::map<int, CMusicCell> sections;
    };

    /// What opens the level, and the player level, gold, stars or diamonds that it takes.
    struct CLevelUnlock {
        MELORUNE_PROPERTY(LockKind, type, UnlockType)
        MELORUNE_PROPERTY(int, value, UnlockValue)
    };

    struct CClearanceAward {
        /// What reaching a grade for the first time pays.
        struct CEarnings {
            MELORUNE_PROPERTY(int, gold, Gold)
            MELORUNE_PROPERTY(int, exp, Exp)
        };
    };

    MELORUNE_PROPERTY(int, id, Id)
    MELORUNE_PROPERTY(LevelType, type, Type)
    MELORUNE_PROPERTY(int, consumeLife, consumeLife)
    MELORUNE_PROPERTY(int, threeStarGold, Rewar3Gold)
    MELORUNE_PROPERTY(int, threeStarGoldLine, Rewar3Goldline)
    CLevelMusic music;
    CLevelUnlock unlock;
    /// By grade, 1 to 6: what a run must reach for it.
    std::map<int, int> gradeThresholds;
    /// By grade, 1 to 3.
    std::map<int, CClearanceAward::CEarnings> clearanceAwards;
};

} // namespace melorune
