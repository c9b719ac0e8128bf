/*
 * Gives the rows of each table typed accessors, which macros generate by turning a column's name
 * into both the method's name and the text that is looked up in the table. The accessors hold
 * nothing themselves: they call the base's read and write, where the value's type picks the
 * conversion. Each row class also carries its table's enumerator and the column that Table
 * searches by key. The row classes add no data members and no constructors, which lets Table build
 * one with braces straight from a table and its cells.
 */
#pragma once

#include "data/Kinds.h"
#include "data/tables/CSVROW_DATA.h"
#include "data/tables/eDataBase.h"

#include <string>
#include <string_view>

// The rows of the nine tables. A column `Name` has the accessors `getName` and `setName`.

#define MELORUNE_COLUMN(Value, Name)                                                                         \
    Value get##Name() const {                                                                                \
        return read<Value>(#Name);                                                                           \
    }                                                                                                        \
    void set##Name(const Value& value) {                                                                     \
        write(#Name, value);                                                                                 \
    }

// Takes no value type: getter and setter both work in int, and just the cell's text differs,
// because it passes through readHex and writeHex.
#define MELORUNE_HEX_COLUMN(Name)                                                                            \
    int get##Name() const {                                                                                  \
        return readHex(#Name);                                                                               \
    }                                                                                                        \
    void set##Name(int value) {                                                                              \
        writeHex(#Name, value);                                                                              \
    }

namespace melorune {

/// A row of level.csv: one song or hall challenge, with its thresholds, rewards and lock.
class CLevel_Row : public CSVROW_DATA {
public:
    static constexpr eDataBase kTable = eDataBase::Level;
    // Table::find searches this column. Keys are compared as text, so a caller that holds a number
    // must turn it into a string first.
    static constexpr std::string_view kKeyColumn = "Id";

    // Spellings such as RewarLife are the column names themselves. Correcting one here without the
    // table's header makes its getter read zero and its setter write nothing. Type and Lock hold
    // the enumerator's number in the cell, since read casts an integer to the enumeration.
    MELORUNE_COLUMN(int, Id)
    MELORUNE_COLUMN(std::string, Name)
    MELORUNE_COLUMN(int, Mid)
    MELORUNE_COLUMN(LevelType, Type)
    MELORUNE_COLUMN(int, levelPlay)
    MELORUNE_COLUMN(int, NeedLife)
    MELORUNE_COLUMN(int, bgm)
    MELORUNE_COLUMN(int, bpm)
    MELORUNE_COLUMN(float, bpmIncrease)
    MELORUNE_COLUMN(int, PlusType)
    MELORUNE_COLUMN(int, PlusTime)
    MELORUNE_COLUMN(int, PlusID1)
    MELORUNE_COLUMN(int, PlusID2)
    MELORUNE_COLUMN(int, PlusID3)
    MELORUNE_COLUMN(int, ScoreType)
    MELORUNE_COLUMN(int, StarOne)
    MELORUNE_COLUMN(int, StarTwo)
    MELORUNE_COLUMN(int, StarThree)
    MELORUNE_COLUMN(int, StarFour)
    MELORUNE_COLUMN(int, StarFive)
    MELORUNE_COLUMN(int, StarSix)
    MELORUNE_COLUMN(int, RewarLife)
    MELORUNE_COLUMN(int, RewarGoalFirst)
    MELORUNE_COLUMN(int, RewarGoal)
    MELORUNE_COLUMN(int, RewarGoalRevise)
    MELORUNE_COLUMN(int, Rewar1Exp)
    MELORUNE_COLUMN(int, Rewar2ExpFirst)
    MELORUNE_COLUMN(int, Rewar3Exp)
    MELORUNE_COLUMN(int, Musiclevel)
    MELORUNE_COLUMN(LockKind, Lock)
    MELORUNE_COLUMN(int, Needlevel)
    MELORUNE_COLUMN(int, NeedStar)
    MELORUNE_COLUMN(int, NeedGold)
    MELORUNE_COLUMN(int, NeedDiamond)
    MELORUNE_COLUMN(int, NeedLv)
    MELORUNE_COLUMN(int, Rewar3Gold)
    MELORUNE_COLUMN(int, Rewar3Goldline)
    MELORUNE_COLUMN(float, RewarPro)
    MELORUNE_COLUMN(int, RewarID)
    MELORUNE_COLUMN(int, RewarMax)
};

/// A row of language.csv: one text in every language.
class CLanguage_Row : public CSVROW_DATA {
public:
    static constexpr eDataBase kTable = eDataBase::Language;
    // The key is a word here and not a number, so it is passed to the lookup as it stands.
    static constexpr std::string_view kKeyColumn = "TID";

    // Each language is a column of its own, so a new one needs a line here as well as the column
    // in the table. A text that is absent reads as an empty string, which a caller can't tell from
    // a cell left empty.
    MELORUNE_COLUMN(std::string, TID)
    MELORUNE_COLUMN(std::string, CN)
    MELORUNE_COLUMN(std::string, TW)
    MELORUNE_COLUMN(std::string, EN)
    MELORUNE_COLUMN(std::string, DE)
    MELORUNE_COLUMN(std::string, FR)
    MELORUNE_COLUMN(std::string, NL)
    MELORUNE_COLUMN(std::string, PO)
    MELORUNE_COLUMN(std::string, TR)
    MELORUNE_COLUMN(std::string, ES)
    MELORUNE_COLUMN(std::string, IT)
    MELORUNE_COLUMN(std::string, AR)
    MELORUNE_COLUMN(std::string, KR)
    MELORUNE_COLUMN(std::string, JP)
    MELORUNE_COLUMN(std::string, RU)
};

/// A row of Animation.csv: one background of the board.
class CAnimation_Row : public CSVROW_DATA {
public:
    static constexpr eDataBase kTable = eDataBase::Animation;
    static constexpr std::string_view kKeyColumn = "Id";

    // The three colour channels at the end use the hexadecimal macro. Declared like the other
    // columns, their text would go through readInteger.
    MELORUNE_COLUMN(int, Id)
    MELORUNE_COLUMN(std::string, Name)
    MELORUNE_COLUMN(std::string, Animation)
    MELORUNE_COLUMN(float, Time)
    MELORUNE_COLUMN(float, Length)
    MELORUNE_COLUMN(int, Level)
    MELORUNE_COLUMN(float, LevelMin)
    MELORUNE_COLUMN(float, LevelMax)
    MELORUNE_COLUMN(float, UpgradeTime)
    MELORUNE_COLUMN(int, UpgradeLevel)
    MELORUNE_HEX_COLUMN(ColorR)
    MELORUNE_HEX_COLUMN(ColorG)
    MELORUNE_HEX_COLUMN(ColorB)
};

/// A row of task.csv: the reward of one day of the sign-in streak.
class CTask_Row : public CSVROW_DATA {
public:
    static constexpr eDataBase kTable = eDataBase::Task;
    // The key is the day of the streak. Id is an ordinary column here, which CTask_Data searches
    // through a method of its own.
    static constexpr std::string_view kKeyColumn = "Continuouslanding";

    MELORUNE_COLUMN(int, Id)
    MELORUNE_COLUMN(std::string, name)
    MELORUNE_COLUMN(std::string, explain)
    MELORUNE_COLUMN(RewardKind, award)
    MELORUNE_COLUMN(int, life)
    MELORUNE_COLUMN(int, gold)
    MELORUNE_COLUMN(int, exp)

    int getContinuousLanding() const { return read<int>(kKeyColumn); }
    // Written by hand, like its getter, because the macro would copy the column's small l into the
    // method's name. Both use kKeyColumn, so the column is spelled in one place.
    void setContinuousLanding(int day) { write(kKeyColumn, day); }
};

/// A row of lv.csv: the experience and the rewards of one player level.
class CLv_Row : public CSVROW_DATA {
public:
    static constexpr eDataBase kTable = eDataBase::Lv;
    // The macro appends a name as it stands, so the accessors of this column are getlv and setlv,
    // while CExp_Row and CGold_Row have getLv and setLv.
    static constexpr std::string_view kKeyColumn = "lv";

    MELORUNE_COLUMN(int, lv)
    MELORUNE_COLUMN(int, exp)
    MELORUNE_COLUMN(int, RewarGold)
    MELORUNE_COLUMN(int, RewarLife)
};

/// A row of life.csv: the most lives and their recovery time at one player level.
class CLife_Row : public CSVROW_DATA {
public:
    static constexpr eDataBase kTable = eDataBase::Life;
    // Rows are found by player level although the table has an Id column as well.
    static constexpr std::string_view kKeyColumn = "lv";

    MELORUNE_COLUMN(int, Id)
    MELORUNE_COLUMN(int, lv)
    MELORUNE_COLUMN(int, Life)
    MELORUNE_COLUMN(int, LifeRecovery)
};

/// A row of exp.csv: the experience that a run of one music level earns.
class CExp_Row : public CSVROW_DATA {
public:
    static constexpr eDataBase kTable = eDataBase::Exp;
    // Spelled with a capital, unlike the key of CLv_Row and CLife_Row; each constant follows its
    // own table's header.
    static constexpr std::string_view kKeyColumn = "Lv";

    // Score is a float and so reaches the float overload of write, while the two maxima go through
    // the int one.
    MELORUNE_COLUMN(int, Lv)
    MELORUNE_COLUMN(float, Score)
    MELORUNE_COLUMN(int, MaxScore)
    MELORUNE_COLUMN(int, PvpMaxScore)
};

/// A row of music_json.csv: one section of a song.
class CMusicJson_Row : public CSVROW_DATA {
public:
    static constexpr eDataBase kTable = eDataBase::MusicJson;
    // Mid is a separate column that find doesn't search, so a value from it can't stand in for the
    // key.
    static constexpr std::string_view kKeyColumn = "Id";

    MELORUNE_COLUMN(int, Id)
    MELORUNE_COLUMN(int, BPM)
    MELORUNE_COLUMN(int, Mid)
    MELORUNE_COLUMN(std::string, Name)
    MELORUNE_COLUMN(std::string, MusicJson)
    MELORUNE_COLUMN(int, MusicCellid)
    MELORUNE_COLUMN(std::string, Desc)
    MELORUNE_COLUMN(int, AniID)
    MELORUNE_COLUMN(int, BridgeAniID)
    MELORUNE_COLUMN(std::string, Musician)
    MELORUNE_COLUMN(int, Symbol)
    MELORUNE_COLUMN(float, Acceleration)
};

/// A row of gold.csv: the gold that a run of one music level earns.
class CGold_Row : public CSVROW_DATA {
public:
    static constexpr eDataBase kTable = eDataBase::Gold;
    static constexpr std::string_view kKeyColumn = "Lv";

    // The three PvpGold columns have separate accessors and no indexed one, so a caller with a
    // number from 1 to 3 has to choose the method itself.
    MELORUNE_COLUMN(int, Lv)
    MELORUNE_COLUMN(float, Gold)
    MELORUNE_COLUMN(float, PvpGold1)
    MELORUNE_COLUMN(float, PvpGold2)
    MELORUNE_COLUMN(float, PvpGold3)
    MELORUNE_COLUMN(int, MaxGold)
    MELORUNE_COLUMN(int, PvpMaxGold)
};

} // namespace melorune

#undef MELORUNE_COLUMN
#undef MELORUNE_HEX_COLUMN
