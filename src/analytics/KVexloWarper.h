#pragma once

#include "analytics/library/InnerQueue.h"
#include "analytics/library/KSingleton.h"
#include "analytics/records/MixState.h"

#include <string>
#include <string_view>

namespace melorune {

class CAdsDataArchive;
class CBattleArchive;
class CDiamondBuyArchive;
class CEonomyArchive;
class CLifeArchive;
class CMusicMixActionArchive;
class CPlayerDataArchive;
class CUIShowArchive;

/// The entry to analytics: it turns rows into tasks for the worker thread, and callers never wait for files
/// or the network. Without a server in the deployment every report is dropped at once and no thread runs.
class KVexloWarper : public KSingleton<KVexloWarper>, private InnerQueue {
public:
    bool Initialize();

    static bool isEnabled();

    /// Stops and joins the worker, which first caches what is still queued. The application calls it before
    /// the singletons and the engine's services go.
    static void shutdown();

    /// Queues a row text of "name=value" pairs joined by "&". Safe from any thread.
    void addTask(std::string_view table, std::string_view text);
    void reportData(std::string_view table, std::string_view text) { addTask(table, text); }

    void reportTime(bool firstLaunch, bool firstLaunchToday, int installTime, MixState state);

    void reportBattleArchive(const CBattleArchive& record);
    void reportPlayerDataArchive(const CPlayerDataArchive& record);
    void reportUIShowArchive(const CUIShowArchive& record);
    void reportAdsDataArchive(const CAdsDataArchive& record);
    void reportDiamondBuyArchive(const CDiamondBuyArchive& record);
    void reportEconomyArchive(const CEonomyArchive& record);
    void reportLifeArchive(const CLifeArchive& record);
    void reportMusicMixArchive(const CMusicMixActionArchive& record);

    /// The local date and time, as in "2016-03-03 9:5:7".
    static std::string getPlayDate();

private:
    template <typename Table, typename... Sources>
    void queueRow(const Sources&... sources);
};

} // namespace melorune
