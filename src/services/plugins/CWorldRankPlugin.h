#pragma once

#include "services/online/HttpChannel.h"
#include "services/online/RankModle.h"
#include "services/plugins/IPlugin.h"

#include <string>
#include <utility>
#include <vector>

namespace melorune {

/// The client of the world-rank server. It keeps the last good rank data in the stored state, so its
/// answers never wait for the network. A `mode` is a hall's id.
class CWorldRankPlugin : public IPlugin {
public:
    static constexpr std::string_view kKind = pluginKind::kWorldRank;

    CWorldRankPlugin();

    std::string_view GetKind() const override { return kKind; }

    /// Takes up and stores the server's rank JSON; text that cannot be read changes nothing.
    void setRankData(const std::string& text);
    /// An empty model for an unknown mode.
    RankModle getModleByMode(int mode) const;
    /// The share of all players, 0 to 100, whom this speed beats.
    int getRankPercent(int mode, float speed) const;

    void httpGetRankData();
    /// The player enters, or leaves, a hall.
    void httpReportBegin(int mode);
    void httpReportEnd(int mode);
    /// The signed report of a speed. `code` is the dead site and `times` the touch count. One that fails is
    /// marked in the stored state, for the settlement to send again.
    void httpReportBreak(int mode, float speed, int code, int times);

    /// The server never supplies this figure, so it is 0.
    int getAmount() const { return 0; }
    int getRandomAmount() const;

private:
    /// Keys and raw values, in the order of the address.
    using Query = std::vector<std::pair<std::string, std::string>>;

    static Query withDeviceFacts(Query query);
    void reportVisit(std::string_view path, int mode);
    void get(std::string_view path, const Query& query, engine::Http::Callback onResponse = {},
             std::vector<std::string> headers = {});
    bool updateData(const std::string& text);
    void onRankDataResponse(const engine::HttpResponse& response);
    static void onBreakResponse(int mode, const engine::HttpResponse& response);

    std::vector<RankModle> m_models;
    HttpChannel m_channel;
};

} // namespace melorune
