#pragma once

#include "data/player/CLevelRecord.h"

#include <map>
#include <string>

namespace melorune {

enum class eLanguage : int;

/// The player's record of every level, and copies of the stored settings that are read often.
/// Every change is stored at once, unless its operation says otherwise.
class CPlayerManger {
public:
    /// The copies. Each is filled at construction, except `coins`.
    struct Mirrors {
        int lives = 0;
        int coins = 0;
        int totalStars = 0;
        int launchCount = 0;
        std::string phoneNumber;
        std::string firstStartTime;
        int installTime = 0;
        int playerLevel = 0;
        bool soundOn = true;
        float volume = 1;
        eLanguage language{};
        bool viewedHall = false;
        bool firstPlay = true;
        bool needRate = true;
        int rateShowCount = 0;
        int playsToday = 0;
    };

    CPlayerManger();

    /// Null for an unknown id. A record stays at its address; after changing one, call `SaveRecord`.
    CLevelRecord* GetLevelRecord(int levelId);
    CLevelRecord* GetLevelRecordByMid(int songId);
    /// The sum of all grades.
    int GetTotalStar() const;

    /// Merges a finished run into the record of its level and saves.
    void SetLevelRecord(const CLevelRecord& run);
    /// Stores all records and writes the results file.
    void SaveRecord();

    const Mirrors& mirrors() const { return m_mirrors; }

    // Each of these fills its copy from the store and returns it.
    int ReadCurHP();
    int ReadCurCoin();
    int ReadTotalStar();
    int ReadGameTimes();
    std::string ReadPhoneNum();
    std::string ReadFirstTime();
    int ReadInstallTime();
    bool ReadVolOnOff();
    float ReadVol();
    eLanguage ReadLanguageType();
    bool ReadViewedHall();
    bool ReadisFirstPlay();
    bool readNeedRate();
    int readShowTime();
    int readDayPlay();

    /// Counts one launch.
    void SetGameTimes();
    void SetPhoneNum(const std::string& number);
    void SetFirstTime(const std::string& time);
    void SetInstallTime(int time);
    void SetVolOnOff(bool on);
    void SetVol(float volume);
    /// Changes only the copy.
    void SetLanguageType(eLanguage language) { m_mirrors.language = language; }
    /// Changes only the store.
    void setViewdHall(bool viewed);
    void SetisFirstPlay(bool first);
    void setIsNeedRate(bool need);
    /// Counts one showing of the rate prompt.
    void setShowTime();
    void addDayPlay();
    void setDayPlay(int plays);

    /// Whether this launch is the first of its day; not stored.
    bool isNextDay() const { return m_nextDay; }
    void SetIsNextDay() { m_nextDay = true; }

    /// Adds one life, whatever the name says.
    void ReduceHPNomarl();
    void AddCurCoin();
    /// Buys one life for five coins, or tells the player that they are short.
    void CostCurCoin();

private:
    void init();
    void initRecord();
    void ReadRecord();

    /// The record of that song, made when there is none.
    CLevelRecord& recordOf(int songId);
    void addLevelRecord(int songId, int score);
    void addLevelMid(int songId, int levelId);
    void addLevelStar(int songId, int grade);
    void addLevelSpeed(int songId, float speed);
    void addLevelUnlock(int songId, eUnlockFlag state);
    void storeTotalStar();

    /// By song id.
    std::map<int, CLevelRecord> m_records;
    Mirrors m_mirrors;
    bool m_nextDay = false;
};

} // namespace melorune
