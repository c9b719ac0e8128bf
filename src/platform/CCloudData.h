#pragma once

#include <string>

namespace melorune {

/// The tuning that can change without a new build. Every call asks the Java side anew, and gives its default
/// when that has no value.
class CCloudData {
public:
    /// The data manager's object.
    static CCloudData& instance();

    CCloudData();

    int getIntValue(const char* key, int fallback) const;
    int getLongValue(const char* key, int fallback) const;
    bool getBoolValue(const char* key, bool fallback) const;
    double getDoubleValue(const char* key, double fallback) const;
    std::string getStringValue(const char* key, const char* fallback) const;

    // Prompts
    int getDaysShowRate() const { return getIntValue("rate_days", 10); }
    int getShowShareCount() const { return getIntValue("share_count", 5); }
    bool openHallRecomend() const { return getIntValue("challenge_key", 1) == 1; }
    int HallRecomendType() const { return getIntValue("challenge_popup", 1); }
    bool isClaimkey() const { return getIntValue("claim_key", 1) != 0; }
    bool isClaimNewPlayer() const { return getIntValue("claim_newplayer", 1) != 0; }

    // Reward videos: ";" separates the places that offer one, "|" the videos of a day
    std::string isVideoOpen() const { return getStringValue("video_is_open", "1;1"); }
    std::string getTotalVideoChance() const { return getStringValue("video_total_chance", "5;5"); }
    std::string getVideoReward() const { return getStringValue("video_reward", "1|1|1|1|1;2|2|2|2|2"); }
    bool isLockInTime() const { return getIntValue("LockIn_time", 0) != 0; }
    bool isHonorAds() const { return getIntValue("Honor_ADs", 1) != 0; }
    bool isResultAds() const { return getIntValue("Result_ADs", 1) != 0; }
    bool isRevival_Ad() const { return getIntValue("revival_ad_key", 1) != 0; }

    // The continue offer
    int getKeeponTimeNext() const { return getIntValue("time_next", 5); }
    /// The lowest score that gets the offer; negative turns it off.
    int getKeeponScore() const { return getIntValue("con_score", 50); }
    int getKeeponType() const { return getIntValue("con_type", 1); }
    int getKeeponNum() const { return getIntValue("con_num", 1); }
    std::string getKeeponDiamondNum() const { return getStringValue("con_diamondnum", "2"); }
    int getKeeponAB() const { return getIntValue("AB_test", 0); }

    // Interstitials on the result pages
    int getSchTab() const { return getIntValue("sch_tab", 5); }
    /// The most in a day; -1 for no limit.
    int getNumTab() const { return getIntValue("num_tab", -1); }
    int getRangTab() const { return getIntValue("range_tab", 100); }
    bool isInRangTab() const { return m_deviceBucket < getRangTab(); }
    int getInstallGapTime() const { return getIntValue("install_gaptime", 0); }

    // The song sale, in Unix seconds
    std::string GetMusicSaleStartTime() const { return getStringValue("music_start_time", "1441209601"); }
    std::string GEtMusicSaleEndTime() const { return getStringValue("music_end_time", "1441295999"); }

    /// Which hundredth of all devices this one is in, for trials on some of them.
    int deviceBucket() const { return m_deviceBucket; }

    /// A pair of ad types as "a,b". Launches take turns between the two pairs of the stored configuration.
    std::string getIOSADType();

private:
    int m_deviceBucket;
    std::string m_iosAdType;
};

} // namespace melorune
