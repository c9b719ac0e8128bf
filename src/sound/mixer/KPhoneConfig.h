#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace melorune {

/// What the audio table tells devices apart by.
struct DeviceIdentity {
    std::string model{};
    std::string device{};
    std::string brand{};
    int sdkVersion = 0;
};

/// One entry of the audio table: the devices that it is for, and whether they mix.
struct KPhoneCfgItem {
    std::string name;
    std::optional<std::vector<std::string>> models;
    std::optional<std::vector<int>> sdkVersions;
    std::optional<std::vector<std::string>> devices;
    std::optional<std::string> brand;
    bool enable = false;
    bool support = true;
    /// Pairs of an interface and the prototype to call it by.
    std::vector<std::pair<int, int>> functionMap;
    // Read and kept as the entry gives them, but nothing acts on them: the mixer measures the gap on the
    // device and works out its fill and offset from that.
    std::string baseConfig;
    int mixGap = 0;
    int mixFillLength = 0;
    int mixOffset = 0;

    /// 0 unless the device meets every condition of the entry; else the higher, the more telling they are.
    int Match(const DeviceIdentity& identity) const;
};

/// The per-device audio table.
struct KPhoneConfig {
    static constexpr int kDefaultLowScoreVol = 200;

    int version = 0;
    bool enableMix = false;
    int minMemoryKilobytes = 1024 * 1024;
    int lowScoreVol = kDefaultLowScoreVol;
    bool detectCrash = false;
    int enableDecodeTime = 0;
    std::vector<KPhoneCfgItem> entries;

    /// Nothing unless the text is a JSON object with an array of entries. A malformed entry is left out.
    static std::optional<KPhoneConfig> load(std::string_view text);

    /// The entry that matches best, the earliest of equals; null when none matches.
    const KPhoneCfgItem* FindCfg(const DeviceIdentity& identity) const;
};

/// The version of the note samples, which names their cache folder.
struct KMusicConfig {
    std::string version;

    static std::optional<KMusicConfig> load(std::string_view text);
    /// Loads it from the assets.
    static std::optional<KMusicConfig> init();
};

} // namespace melorune
