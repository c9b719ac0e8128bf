/*
 * Gives typed access to the player's saved values, with one line per key that states its type,
 * name, default and, for a few, a late flush. Two macros turn such a line into a getter and a
 * setter built from the same key, so the two cannot disagree about it. They take the key as
 * `__VA_ARGS__` because its braces may hold commas, which would otherwise split it into several
 * arguments. The purchase count and the diamond balance have handwritten accessors, since one is
 * clamped and the other enciphered.
 */
#pragma once

#include "data/player/StoredKey.h"

#include <cstdint>
#include <memory>
#include <string>

/// A getter and a setter for the key that follows their names.
#define MELORUNE_STORED(getter, setter, ...)                                                                 \
    auto getter() const {                                                                                    \
        return stored::__VA_ARGS__.read();                                                                   \
    }                                                                                                        \
    void setter(const decltype(stored::__VA_ARGS__)::Value& value) {                                         \
        stored::__VA_ARGS__.write(value);                                                                    \
    }

/// The same for a key whose name is followed by a number.
#define MELORUNE_STORED_BY_NUMBER(getter, setter, ...)                                                       \
    auto getter(int number) const {                                                                          \
        return stored::__VA_ARGS__.numbered(number).read();                                                  \
    }                                                                                                        \
    void setter(int number, decltype(stored::__VA_ARGS__)::Value value) {                                    \
        stored::__VA_ARGS__.numbered(number).write(value);                                                   \
    }

namespace melorune {

// Declared only, so that files that include this header do not depend on the cipher's. A
// `std::unique_ptr` may point to an incomplete type as long as no code here has to destroy it.
class KCryptFile;

/// Everything that the game remembers about the player, in the key-value store. It keeps no copies: every
/// getter reads the store and every setter writes it. The odd key names are those of existing profiles.
class CUserData {
    using Flush = stored::Flush;

    /// What the hall pages show until a world-rank server has answered.
    static const char* const kBuiltInWorldRank;
    // The default for the last recovery and the install time. The macros build the key inside the
    // accessor, so this is evaluated on each call: until a value is stored, the default is the
    // time of that call and not of the first one.
    static int now();

public:
    // Tells a profile that has never stored its lives from one that has run out, which stores 0.
    // `GetCurHP` hands it on as it is, so `CPlayerManger::ReadCurHP` can put -1 into its copy, and
    // callers have to expect it.
    static constexpr int kLivesNeverStored = -1;

    /// The data manager's object.
    static CUserData& instance();

    // Defined in the source file, as the destructor is: a constructor may have to destroy the
    // members already made, and for `m_cipher` that takes the complete `KCryptFile`.
    CUserData();
    // Defaulting this in the header would fail to compile wherever `KCryptFile` is incomplete.
    // Together with the `std::unique_ptr` member it also leaves the class neither copyable nor
    // movable, so code must hold the result of `instance` by reference.
    ~CUserData();

    // Progress
    MELORUNE_STORED(GetCurLevel, SetCurLevel, Key<int>{"CurLevel", 1})
    MELORUNE_STORED(GetLastLevel, SetLastLevel, Key<int>{"LastLevel", 1})
    MELORUNE_STORED(GetLevelRecord, SetLevelRecord, Key<std::string>{"LevelRecord"})
    MELORUNE_STORED(GetTotalStar, SetTotalStar, Key<int>{"TotalStar"})
    MELORUNE_STORED(getCurrentEx, setCurrentEx, Key<int>{"UserEx"})
    MELORUNE_STORED(getUserLevel, setUserLevel, Key<int>{"UserLevel", 1})
    MELORUNE_STORED(GetHonorScore, SetHonorScore, Key<int>{"HonorScor"})
    MELORUNE_STORED(GetWorldRankData, SetWorldRankData,
                    Key<std::string>{"WorldRankData_r1", kBuiltInWorldRank})
    MELORUNE_STORED(getPlayTrack, setPlayTrack, Key<std::string>{"replay"})
    MELORUNE_STORED(getPlayCount, setPlayCount, Key<int>{"PlayCount"})

    // Lives and gold
    MELORUNE_STORED(GetCurHP, SetCurHP, Key<int>{"CurHP", kLivesNeverStored})
    MELORUNE_STORED(GetLastRecovery, SetLastRecovery, Key<int>{"LastRecovery", now()})
    MELORUNE_STORED(GetCurCoin, SetCurCoin, Key<int>{"CurCoin"})

    // Launches
    MELORUNE_STORED(GetStartTimes, SetStartTimes, Key<int>{"GameTimes"})
    MELORUNE_STORED(GetFirstStartTime, SetFirstStartTime, Key<std::string>{"FirstTimes"})
    MELORUNE_STORED(GetInstallTime, SetInstallTime, Key<int>{"InstallTime", now()})
    MELORUNE_STORED(IsFirstGamed, SetFirstGamed, Key<bool>{"FirstGame", true})
    MELORUNE_STORED(getUserVersion, setUserVersion, Key<std::string>{"ud_versions"})
    MELORUNE_STORED(GetPhoneNum, SetPhoneNum, Key<std::string>{"PhoneNum", "0"})
    MELORUNE_STORED(getViewedHall, setViewedHall, Key<bool>{"ViewdHall"})
    MELORUNE_STORED(getPlayedHall, setPlayedHall, Key<bool>{"PlayedHall"})

    // Daily sign-in
    MELORUNE_STORED(GetSigninDays, SetSigninDays, Key<int>{"SigninDays"})
    MELORUNE_STORED(GetCurSigninTime, SetCurSigninTime, SecondsKey{"CurSigninTime"})
    MELORUNE_STORED(GetCurClockIn, SetCurClockIn, SecondsKey{"ncmszccd"})
    MELORUNE_STORED(GetClockInTimes, SetClockInTimes, Key<int>{"aslkdjf"})

    // Sharing
    MELORUNE_STORED(GetEnergyShareChance, SetEnergyShareChance, Key<int>{"ShareResultChance", 5})
    MELORUNE_STORED(GetEnergyShareTime, SetEnergyShareTime, SecondsKey{"ShareEnergyTime"})
    MELORUNE_STORED(GetSettingShareTime, SetSettingShareTime, SecondsKey{"ShareSettingTime"})
    MELORUNE_STORED(GetMainShareTime, SetMainShareTime, SecondsKey{"ShareMainTime"})
    MELORUNE_STORED(GetResultShareTime, SetResultShareTime, SecondsKey{"ShareResultTime"})
    MELORUNE_STORED(IsResultShared, SetResultShared, Key<bool>{"SharedResult"})
    MELORUNE_STORED(getFirstShare, setFirstShare, Key<bool>{"FirstShareResult"})
    MELORUNE_STORED(GetAlbumImagePath, SetAlbumImagePath, Key<std::string>{"AlbumImagePath"})
    MELORUNE_STORED(GetAlbumText, SetAlbumText, Key<std::string>{"AlbumText", "This is my new album!"})

    // Settings; language 0 follows the device
    MELORUNE_STORED(GetVolOnOff, SetVolOnOff, Key<bool>{"volonoff", true})
    MELORUNE_STORED(GetVol, SetVol, Key<float>{"vol", 1})
    MELORUNE_STORED(getLanguageType, setLanguageType, Key<int>{"LanguageType"})
    MELORUNE_STORED(getTone, setTone, Key<bool>{"Tone"})

    // Pacing of the rate prompt
    MELORUNE_STORED(getNeedRate, setNeedRate, Key<bool>{"NeedRate", true})
    MELORUNE_STORED(getShowTimes, setShowTimes, Key<int>{"ShowTimes"})
    MELORUNE_STORED(getDayPlay, setDayPlay, Key<int>{"DayPlay"})
    MELORUNE_STORED(GetCurPlayinTime, SetCurPlayinTime, SecondsKey{"PlayinTime"})
    MELORUNE_STORED(GetShowRateTime, SetShowRateTime, SecondsKey{"showRateTime"})
    MELORUNE_STORED(getRecordRateTime, setRecordRateTime, Key<bool>{"RecordRate", true})
    MELORUNE_STORED(getRecordDayTime, setRecordDayTime, Key<bool>{"DayTime", true})

    // Pacing of ads
    MELORUNE_STORED(GetCurPlayAdinTime, SetCurPlayAdinTime, SecondsKey{"PlayinAdTime"})
    MELORUNE_STORED(getRecordAdTime, setRecordAdTime, Key<bool>{"RecordAd", true})
    MELORUNE_STORED(GetPlayNumByAd, SetPlayNumByAd, Key<int>{"AdMobCount"})
    MELORUNE_STORED(getOneDayCount, setOneDayCount, Key<int>{"OneDayCount"})
    MELORUNE_STORED(GetOneDayCountTime, SetOneDayCountTime, Key<int>{"OneDayCountTime"})
    MELORUNE_STORED(GetVideoAdTime, SetVideoAdTime, Key<std::string>{"VideoAdTime"})
    MELORUNE_STORED(GetVideoAdCount, SetVideoAdCount, Key<std::string>{"VideoAdCount"})

    // How each store was reached
    MELORUNE_STORED(getClickLifeSelf, setClickLifeSelf, Key<bool>{"ClickLifeSelf", true})
    MELORUNE_STORED(getClickCoin, setClickCoin, Key<bool>{"ClickCoinSelf"})
    MELORUNE_STORED(getClickDiamond, setClickDiamond, Key<int>{"ClickDiamond", 1})

    // The first-purchase offer
    MELORUNE_STORED(GetRechargeShow, SetRechargeShow, Key<int>{"wohs000kkkjjjj"})
    MELORUNE_STORED(GetRechargeShowTime, SetRechargeShowTime, Key<std::int64_t>{"emitlakjdfk"})

    // The server's time, and the local time at which it was told
    MELORUNE_STORED(GetNetTime, SetNetTime, Key<std::int64_t>{"NetTime", -1})
    MELORUNE_STORED(GetLocalTime, SetLocalTime, Key<std::int64_t>{"LocalTime", -1})

    // Figures for the reports
    MELORUNE_STORED(getSurvivalTime, setSurvivalTime, Key<int>{"SurvivalTime"})
    MELORUNE_STORED(isReportPromote, setReportPromote, Key<bool>{"ReportPromote"})
    MELORUNE_STORED(GetCostDiamond_BI, SetCostDiamond_BI, Key<int>{"BI_VideoAd"})
    MELORUNE_STORED(GetGainDiamond_BI, SetGaintDiamond_BI, Key<int>{"BI_GainDiamond"})
    MELORUNE_STORED(GetVideoAdCountStat, SetVideoAdCountStat, Key<int>{"VideoAdCountStat"})
    MELORUNE_STORED(GetChaAdCountStat, SetChaAdCountStat, Key<int>{"ChaAdCountStat", 0, Flush::Later})
    MELORUNE_STORED(GetCReliveCountStat, SetReliveStat, Key<int>{"ReliveCountStat", 0, Flush::Later})
    MELORUNE_STORED(getreLifeSuccess, setreLifeSuccess, Key<int>{"relife_success", 0, Flush::Later})

    void AddVideoAdCountStat() { SetVideoAdCountStat(GetVideoAdCountStat() + 1); }
    // Reads the count and writes it back one higher: a key never written counts as 0 and becomes
    // 1. This key and the two below ask for a late flush, unlike the video count above, so a new
    // count need not have reached the disk when the call returns.
    void AddChaAdCountStat() { SetChaAdCountStat(GetChaAdCountStat() + 1); }
    // The names of the getter and the setter differ, but both belong to the key "ReliveCountStat".
    void AddReliveCountStat() { SetReliveStat(GetCReliveCountStat() + 1); }
    // Counts under a key of its own, "relife_success", so it moves independently of the relive
    // count above.
    void addreLifeSuccess() { setreLifeSuccess(getreLifeSuccess() + 1); }

    // By ad result code
    MELORUNE_STORED_BY_NUMBER(getAdSuccess, setAdSuccess, Key<int>{"ad_success_", 0, Flush::Later})
    void addAdSuccess(int code) { setAdSuccess(code, getAdSuccess(code) + 1); }

    // By hall id
    MELORUNE_STORED_BY_NUMBER(getHallSpeed, setHallSpeed, Key<int>{"Hall_sp_"})
    MELORUNE_STORED_BY_NUMBER(getHallEnter, setHallEnter, Key<bool>{"Hall_enter_"})
    MELORUNE_STORED_BY_NUMBER(getHallRecomend, setHallRecomend, Key<bool>{"hall_is_reco_", true})
    /// False from a failed world-rank report until one is delivered.
    MELORUNE_STORED_BY_NUMBER(getReporterHigher, setReporterHigher, Key<bool>{"Hall_reported_", true})

    /// The number of purchases; never negative.
    int GetRecharge() const;
    // Replaces the count and does not add to it, so pass the new total. Anything below zero is
    // stored as 0: -3 becomes 0, while 4 stays 4. That clamp is why this pair is not made by the
    // macro.
    void SetRecharge(int purchases);

    /// The diamond balance, kept enciphered under the install time. One that was tampered with reads as 0.
    int GetDiamond();
    // Replaces the balance, enciphers its decimal text and flushes the store before returning.
    // Store the install time before the first call: the key is made from it, and without a stored
    // one it would come from the current time, so that a later launch could not read the balance
    // back. Unlike the purchase count, the number is not clamped, so keeping it from going below
    // zero is up to the caller.
    void SetDiamond(int diamonds);

private:
    // Makes the cipher on the first call and returns the same one afterwards; the reference is
    // good for as long as this object lives. It changes `m_cipher`, which is why `GetDiamond`,
    // though a getter, is not const.
    const KCryptFile& getCryptFile();

    // Null until a balance is first deciphered or written; a read that finds no stored balance
    // does not create it. Once made, it is never replaced, so a call to `SetInstallTime` during
    // the same run does not change the key in use.
    std::unique_ptr<KCryptFile> m_cipher;
};

} // namespace melorune

#undef MELORUNE_STORED
#undef MELORUNE_STORED_BY_NUMBER
