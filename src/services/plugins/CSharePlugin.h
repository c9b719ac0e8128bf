#pragma once

#include "services/plugins/CallbackSlot.h"
#include "services/plugins/IPlugin.h"
#include "services/plugins/SharePlatform.h"

#include <cstdint>
#include <string>

namespace melorune {

/// The hand-off between the share screens and the Java side. A screen calls `resetShareData`, sets the type,
/// the texts and its handler, and calls `share`.
class CSharePlugin : public IPlugin {
public:
    static constexpr std::string_view kKind = pluginKind::kShare;

    using ShareHandler = CallbackSlot<ShareResult, SharePlatform>::Handler;

    CSharePlugin();

    std::string_view GetKind() const override { return kKind; }
    /// Refills the energy-share chances once a day.
    void Update(float dt) override;

    /// Forgets the type, the platform, the texts and the handler.
    void resetShareData();
    ShareType shareType() const { return m_shareType; }
    void setShareType(ShareType type) { m_shareType = type; }
    /// The target of the last share.
    SharePlatform sharePlatform() const { return m_sharePlatform; }
    void setShareScore(std::string score) { m_shareScore = std::move(score); }
    void setShareSongName(std::string songName) { m_shareSongName = std::move(songName); }
    void setShareFileName(std::string pictureFile) { m_shareFileName = std::move(pictureFile); }
    /// The handler hears of every outcome until the next reset. It replaces any earlier one and is withdrawn
    /// when the subscription ends, so keep that in the screen.
    engine::Subscription setShareOverCallback(ShareHandler handler);

    /// Starts the share of the current type, if there is one.
    void share(SharePlatform platform);
    void shareEnergy(SharePlatform platform);
    void shareSetting(SharePlatform platform);
    void shareMain(SharePlatform platform);
    void shareResult(SharePlatform platform);
    /// The Java side's answer.
    void shareCallback(ShareResult result);

    static bool isFacebookInstalled();
    static bool isMessengerInstalled();
    static bool isTwitterInstalled();
    static ResultShareType getResultShareType();

    bool haventSharedEnergyToday() const;
    bool haventSharedSettingToday() const;
    bool haventSharedMainToday() const;
    bool haventSharedResultToday() const;
    void saveTodayEnergyTime();
    void saveTodaySettingTime();
    void saveTodayMainTime();
    void saveTodayResultTime();

    /// Whether no result has ever been shared.
    bool haventSharedResult() const;
    void saveSharedResult();

    int energyChance() const { return m_energyChance; }
    void refreshChance();
    void reduceChance();

private:
    void begin(ShareType type, SharePlatform platform);
    void setEnergyChance(int chance);

    ShareType m_shareType = ShareType::None;
    SharePlatform m_sharePlatform = SharePlatform::None;
    int m_energyChance;
    /// The local midnight of the last refill.
    std::int64_t m_energyShareDay;
    std::string m_shareScore;
    std::string m_shareSongName;
    std::string m_shareFileName;
    CallbackSlot<ShareResult, SharePlatform> m_shareOverCallback;
};

} // namespace melorune
