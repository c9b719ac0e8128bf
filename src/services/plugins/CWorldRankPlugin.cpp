/*
 * Talks to the world-rank server and answers rank questions from the last data it took up. The
 * constructor loads the stored JSON, `httpGetRankData` asks for newer data, and `setRankData`
 * replaces the models and the stored text when the answer can be read. `getModleByMode` and
 * `getRankPercent` work from `m_models` alone. Requests go out through `get`, which builds the
 * address; only the break report is signed and has its outcome recorded, by mode, in `CUserData`.
 */
#include "services/plugins/CWorldRankPlugin.h"

#include "core/Deployment.h"
#include "core/Json.h"
#include "core/Xstring.h"
#include "data/player/CUserData.h"
#include "engine/io/Random.h"
#include "engine/io/Text.h"
#include "platform/DeviceHelper.h"
#include "services/online/CSnsSigCheck.h"

#include <algorithm>
#include <cmath>

namespace melorune {
namespace {

constexpr std::chrono::seconds kTimeout{50};
constexpr const char* kSignatureVersion = "2";

constexpr int kPercentWithoutData = 20;
constexpr int kPercentPerBand = 10;
constexpr int kTopPercent = 100;
constexpr int kAmountSpread = 20;

/// The numbers of a comma-separated list; anything else in it is left out.
std::vector<float> readBounds(std::string_view list) {
    std::vector<float> bounds;
    for (const std::string& piece : engine::split(list, ',')) {
        if (engine::parseDouble(engine::trim(piece))) {
            bounds.push_back(engine::toFloat(piece));
        }
    }
    return bounds;
}

RankModle readModel(const json::Value& mode) {
    return {.players = json::intOf(mode, "players"),
            .correct = json::intOf(mode, "correct"),
            .mode = json::intOf(mode, "mode"),
            .amount = json::intOf(mode, "amount"),
            .first = json::textOf(mode, "first"),
            .global = json::boolOf(mode, "global"),
            .sections = readBounds(json::textOf(mode, "sections"))};
}

} // namespace

CWorldRankPlugin::CWorldRankPlugin() {
    updateData(CUserData::instance().GetWorldRankData());
}

void CWorldRankPlugin::setRankData(const std::string& text) {
    // The text is stored only after it has been read, so an unreadable answer does not replace the
    // stored copy.
    if (updateData(text)) {
        CUserData::instance().SetWorldRankData(text);
    }
}

bool CWorldRankPlugin::updateData(const std::string& text) {
    const json::Document document = json::parse(text);
    const json::Value& modes = json::member(document, "mode_info");
    // Leaves before the clear, so a bad answer keeps the models already loaded. An empty array
    // does count as data and empties them.
    if (!modes.IsArray()) {
        return false;
    }
    m_models.clear();
    for (const json::Value& mode : json::elements(modes)) {
        if (mode.IsObject()) {
            m_models.push_back(readModel(mode));
        }
    }
    return true;
}

RankModle CWorldRankPlugin::getModleByMode(int mode) const {
    // If a mode appears twice, the first entry wins. The caller gets a copy, which a later update
    // does not change.
    const auto found = std::ranges::find(m_models, mode, &RankModle::mode);
    return found != m_models.end() ? *found : RankModle{};
}

// Each bound is the upper edge of a band worth 10 percent, and the bounds must ascend. With bounds
// 2, 4 and 6, a speed of 5 has two bands below it and lies halfway through the third, so the
// answer is 20 + 5 = 25. From 6 on it is 100.
int CWorldRankPlugin::getRankPercent(int mode, float speed) const {
    const std::vector<float> bounds = getModleByMode(mode).sections;
    if (bounds.empty()) {
        return kPercentWithoutData;
    }
    // This also guarantees that the search below finds a bound, so `high` can be dereferenced.
    if (speed >= bounds.back()) {
        return kTopPercent;
    }
    // NaN fails every comparison, so it passes the test above and has to be caught here.
    if (speed <= 0 || std::isnan(speed)) {
        return 0;
    }
    const auto high = std::ranges::find_if(bounds, [speed](float bound) { return speed < bound; });
    // The first band starts at 0: with a first bound of 2, a speed of 1 gives 5.
    const float low = high == bounds.begin() ? 0 : *std::prev(high);
    const auto bandsBelow = static_cast<float>(high - bounds.begin());
    // Rounds to the nearest whole percent. A speed just under its bound can thus give 10, the same
    // as the start of the next band.
    const float withinBand = std::floor(0.5f + (speed - low) / (*high - low) * kPercentPerBand);
    // A server may send more than ten bands.
    return static_cast<int>(std::fmin(bandsBelow * kPercentPerBand + withinBand, kTopPercent));
}

int CWorldRankPlugin::getRandomAmount() const {
    return getAmount() + engine::random().between(-kAmountSpread, kAmountSpread - 1);
}

void CWorldRankPlugin::httpGetRankData() {
    get("/get_players", withDeviceFacts({}),
        [this](const engine::HttpResponse& response) { onRankDataResponse(response); });
}

void CWorldRankPlugin::httpReportBegin(int mode) {
    reportVisit("/enter", mode);
}

void CWorldRankPlugin::httpReportEnd(int mode) {
    reportVisit("/leave", mode);
}

void CWorldRankPlugin::httpReportBreak(int mode, float speed, int code, int times) {
    const std::string path = "/break";
    // A code of 0 is sent as an empty value; its key stays in the query.
    const Query query{{"ver", DeviceHelper::getVersion()}, {"score", Xstring::NumtoStr(speed)},
                      {"sver", kSignatureVersion},         {"xaid", DeviceHelper::getUid()},
                      {"mode", std::to_string(mode)},      {"code", code != 0 ? std::to_string(code) : ""},
                      {"times", std::to_string(times)}};
    // Signs the same raw values that are sent, so any change to the query must come before this.
    // Escaping happens later, in `get`.
    const std::string signature =
        CSnsSigCheck::makeSig("GET", path, {query.begin(), query.end()}, deployment().worldRankSigningKey);
    // Needs only the mode, since the handler is static and touches nothing in the plugin.
    const auto onResponse = [mode](const engine::HttpResponse& response) { onBreakResponse(mode, response); };
    get(path, query, onResponse, {"sig-validation:" + signature});
}

CWorldRankPlugin::Query CWorldRankPlugin::withDeviceFacts(Query query) {
    // Appended, so the caller's own entries come first in the address.
    query.insert(query.end(), {{"ver", DeviceHelper::getVersion()},
                               {"mcc", DeviceHelper::getMcc()},
                               {"lan", DeviceHelper::getLanguage()},
                               {"country", DeviceHelper::getCountry()}});
    return query;
}

void CWorldRankPlugin::reportVisit(std::string_view path, int mode) {
    get(path, withDeviceFacts({{"aid", DeviceHelper::getUid()}, {"mode", std::to_string(mode)}}));
}

void CWorldRankPlugin::get(std::string_view path, const Query& query, engine::Http::Callback onResponse,
                           std::vector<std::string> headers) {
    std::string target(path);
    char separator = '?';
    for (const auto& [key, value] : query) {
        // The first key follows `?` and the later ones `&`, as in `/enter?aid=7&mode=2`. Only
        // values are escaped, so keys must be plain text.
        target += std::exchange(separator, '&') + key + '=' + CSnsSigCheck::urlEscape(value);
    }
    // These stay in force for everyone's later requests.
    engine::http().setTimeouts({.connect = kTimeout, .read = kTimeout});
    m_channel.send({.url = serverUrl(deployment().worldRankServer, target), .headers = std::move(headers)},
                   std::move(onResponse));
}

void CWorldRankPlugin::onRankDataResponse(const engine::HttpResponse& response) {
    // A failed request leaves both the models and the stored text as they are.
    if (response.succeeded()) {
        setRankData(response.body);
    }
}

void CWorldRankPlugin::onBreakResponse(int mode, const engine::HttpResponse& response) {
    // Written on success too, so a later report that gets through replaces the mark of an earlier
    // failure for that mode.
    CUserData::instance().setReporterHigher(mode, response.succeeded());
}

} // namespace melorune
