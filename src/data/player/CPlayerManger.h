#pragma once

#include "data/player/CLevelRecord.h"
#include "data/player/CUserData.h"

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
    int ReadCurHP() { return m_mirrors.lives = user().GetCurHP(); }
    int ReadCurCoin() { return m_mirrors.coins = user().GetCurCoin(); }
    int ReadTotalStar() { return m_mirrors.totalStars = user().GetTotalStar(); }
    int ReadGameTimes() { return m_mirrors.launchCount = user().GetStartTimes(); }
    std::string ReadPhoneNum() { return m_mirrors.phoneNumber = user().GetPhoneNum(); }
    std::string ReadFirstTime() { return m_mirrors.firstStartTime = user().GetFirstStartTime(); }
    int ReadInstallTime() { return m_mirrors.installTime = user().GetInstallTime(); }
    bool ReadVolOnOff() { return m_mirrors.soundOn = user().GetVolOnOff(); }
    float ReadVol() { return m_mirrors.volume = user().GetVol(); }
    eLanguage ReadLanguageType() {
        return m_mirrors.language = static_cast<eLanguage>(user().getLanguageType());
    }
    bool ReadViewedHall() { return m_mirrors.viewedHall = user().getViewedHall(); }
    bool ReadisFirstPlay() { return m_mirrors.firstPlay = user().IsFirstGamed(); }
    bool readNeedRate() { return m_mirrors.needRate = user().getNeedRate(); }
    int readShowTime() { return m_mirrors.rateShowCount = user().getShowTimes(); }
    int readDayPlay() { return m_mirrors.playsToday = user().getDayPlay(); }

    /// Counts one launch.
    void SetGameTimes() { user().SetStartTimes(++m_mirrors.launchCount); }
    void SetPhoneNum(const std::string& number) { user().SetPhoneNum(m_mirrors.phoneNumber = number); }
    void SetFirstTime(const std::string& time) { user().SetFirstStartTime(m_mirrors.firstStartTime = time); }
    void SetInstallTime(int time) { user().SetInstallTime(m_mirrors.installTime = time); }
    void SetVolOnOff(bool on) { user().SetVolOnOff(m_mirrors.soundOn = on); }
    void SetVol(float volume) { user().SetVol(m_mirrors.volume = volume); }
    /// Changes only the copy.
    void SetLanguageType(eLanguage language) { m_mirrors.language = language; }
    /// Changes only the store.
    void setViewdHall(bool viewed) { user().setViewedHall(viewed); }
    void SetisFirstPlay(bool first) { user().SetFirstGamed(m_mirrors.firstPlay = first); }
    void setIsNeedRate(bool need) { user().setNeedRate(m_mirrors.needRate = need); }
    /// Counts one showing of the rate prompt.
    void setShowTime() { user().setShowTimes(++m_mirrors.rateShowCount); }
    void addDayPlay() { user().setDayPlay(++m_mirrors.playsToday); }
    void setDayPlay(int plays) { user().setDayPlay(m_mirrors.playsToday = plays); }

    /// Whether this launch is the first of its day; not stored.
    bool isNextDay() const { return m_nextDay; }
    void SetIsNextDay() { m_nextDay = true; }

    /// Adds one life, whatever the name says.
    void ReduceHPNomarl() { user().SetCurHP(m_mirrors.lives = ReadCurHP() + 1); }
    void AddCurCoin() { user().SetCurCoin(++m_mirrors.coins); }
    /// Buys one life for five coins, or tells the player that they are short.
    void CostCurCoin();

private:
    static CUserData& user() { return CUserData::instance(); }

    void init();
    void initRecord();
    void ReadRecord();

    /// The record of that song, made when there is none.
    CLevelRecord& recordOf(int songId);
    void addLevelRecord(int songId, int score);
    void addLevelStar(int songId, int grade);
    void addLevelSpeed(int songId, float speed);
    void addLevelUnlock(int songId, eUnlockFlag state);
    void storeTotalStar() { user().SetTotalStar(m_mirrors.totalStars = GetTotalStar()); }

    /// By song id.
    std::map<int, CLevelRecord> m_records;
    Mirrors m_mirrors;
    bool m_nextDay = false;
};

} // namespace melorune
