#pragma once

#include "sound/mixer/KPhoneConfig.h"
#include "sound/mixer/LoopPlan.h"

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>

namespace melorune {

struct quorvelin2_mixerror_data;

/// Why the mixer does not run.
enum class MixError {
    CrashedLastTime = 1,
    NoTrack = 3,
    Unsupported = 5,
    NoGap = 6,
    TooLittleMemory = 7,
    NotEnabled = 8,
    NoPolicy = 9,
};

/// Which rule turned the mixer on.
enum class MixReason { Table = 1, UserSwitch = 2, SlowDecoding = 3 };

/// Decides from the device's facts and the audio table whether the mixer runs, notices a crash during its
/// last start, and reports the outcome.
class KMixPolicy {
public:
    /// False when the audio table or the version of the samples cannot be read.
    bool init();

    /// The rule that turns the mixer on. When there is none, it has reported why.
    std::optional<MixReason> EnableCheck(int memoryKilobytes);
    /// Whether it is the player's switch that decides.
    bool getEnableMixSwitch(int memoryKilobytes) const;

    bool supportDetect() const { return !m_entry || m_entry->support; }
    bool enableDetect() const { return m_entry ? m_entry->enable : m_table.enableMix; }
    bool getEnableDecodeProcessing() const { return getEnableMixDecodeTime() < m_decodeTime; }
    int getMinMem() const { return m_table.minMemoryKilobytes; }
    int getEnableMixDecodeTime() const { return m_table.enableDecodeTime; }
    int getLowScoreVol() const { return m_table.lowScoreVol; }
    int getInterfaceProto(int id) const;

    const std::string& filesFolder() const { return m_filesFolder; }
    const std::string& getVersion() const { return m_music.version; }
    std::filesystem::path getPhonecfgFile() const { return fileNamed("phonecfg.json"); }

    int getUserEnableMix() const { return m_userEnableMix; }
    void setUserEnableMix(int value);
    void setSimpleDecodeTime(int milliseconds);

    /// A marker file lies in the files folder from `startDetectCrashThisTime` until `onNoCrash`.
    void startDetectCrashThisTime() const;
    void onNoCrash() const;
    bool lastCrash() const { return m_crashedLastTime && m_table.detectCrash; }

    void onError(MixError error, int detail = 0);
    /// Reports only the first time.
    void onSuccess(const LoopPlan& plan, int rate, MixReason reason);
    void ReportDecodeTime(bool mixing) const;
    /// The error that was reported last.
    std::optional<MixError> error() const { return m_error; }

private:
    void getDeviceInfo();
    bool lacksMemory(int kilobytes) const { return kilobytes > 0 && kilobytes < getMinMem(); }
    /// Empty when there is no files folder.
    std::filesystem::path fileNamed(std::string_view name) const;
    quorvelin2_mixerror_data describe(int gap, const char* nameWithoutEntry) const;

    DeviceIdentity m_identity;
    std::string m_display;
    std::string m_product;
    // Asked for with the others, so that the app sees one set of questions; no table entry matches on them.
    std::string m_codeName, m_hardware, m_buildId, m_board, m_manufacturer;
    std::string m_filesFolder;
    std::string m_tableText;
    int m_userEnableMix = 0;
    std::atomic<int> m_decodeTime = 0;

    KPhoneConfig m_table;
    KMusicConfig m_music;
    std::optional<KPhoneCfgItem> m_entry;

    bool m_crashedLastTime = false;
    bool m_successReported = false;
    std::atomic<bool> m_reportsDecodeTime = false;
    std::atomic<std::optional<MixError>> m_error;
};

} // namespace melorune
