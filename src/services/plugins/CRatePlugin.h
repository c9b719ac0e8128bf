#pragma once

#include "services/plugins/CAdPlugin.h"
#include "services/plugins/IPlugin.h"

namespace melorune {

/// Paces the two interruptions of the result pages: the rate prompt and the interstitial ad.
class CRatePlugin : public IPlugin {
public:
    static constexpr std::string_view kKind = pluginKind::kRate;

    std::string_view GetKind() const override { return kKind; }

    /// Feeds the counters of both schedules. The settlement calls it after every finished run.
    void countFinishedRun();

    /// Whether the result page is to show the rate prompt.
    bool isShowRate();
    /// Starts the wait before the prompt.
    void saveBeginRateTime();
    /// Whether that wait is over.
    bool isBeginRate() const;
    /// Starts a window in which runs are counted.
    void saveDayPlayTime();

    /// Whether the result page is to show an interstitial.
    bool hasResultAdmobChance() const;
    /// False when the Java side has none; the next result page then tries again.
    bool playAdMob(CAdPlugin::eVideoStat placement);
    /// The Java side's answer; ignored unless an interstitial is showing.
    void _onVideoOver(CAdPlugin::eVideoResult result);

private:
    bool isEnoughPlay();
    void isEnoughShow();

    void beginRecordFirstPlayTime();
    bool isBeginShowResultAd() const;
    void begainCountByAd();
    void countOneDayCount();
    bool isEnoughCountByAd() const;
    void restartCountByAd();
    void incOneDayCount();
    static void _reportAd(AdAction action);

    bool m_interstitialShowing = false;
    bool m_enoughRuns = false;
    bool m_interstitialAllowedToday = false;
};

} // namespace melorune
