#include "analytics/library/KHttpClient.h"

#include "analytics/library/CacheFiles.h"
#include "analytics/library/KFunction.h"
#include "analytics/library/KIniWrap.h"
#include "engine/io/Http.h"
#include "engine/io/Text.h"

namespace melorune {
namespace {

constexpr std::chrono::seconds kTimeout(60);

bool isAccepted(const engine::HttpResponse& response) {
    KIniWrap answer;
    return response.succeeded() && answer.Parse(response.body) && answer.Read("common", "result", 0) == 1;
}

// A tag may give a file by its name or by its full path; anything outside the cache folder is left alone.
void deleteCacheFile(const std::string& folder, const std::string& file) {
    const std::string name = file.starts_with(folder) ? file.substr(folder.size()) : file;
    if (isCacheFileName(name)) {
        KFunction::DeleteFile(folder + name);
    }
}

} // namespace

void KHttpClient::Post(const std::string& url, std::string_view packet, const std::string& tag) {
    {
        const std::scoped_lock lock(m_mutex);
        for (const std::string& name : engine::split(tag, '&')) {
            m_unanswered.insert(name);
        }
    }
    engine::http().send(
        {.method = engine::HttpMethod::Post,
         .url = url,
         .headers = {"Content-Type: application/octet-stream"},
         .body = std::string(packet),
         .tag = tag,
         .timeouts = engine::HttpTimeouts{kTimeout, kTimeout}},
        [](const engine::HttpResponse& response) { instance().onHttpRequestCompleted(response); });
}

void KHttpClient::onHttpRequestCompleted(const engine::HttpResponse& response) {
    const bool accepted = isAccepted(response);
    const std::string folder = KFunction::cacheFolder();
    for (const std::string& file : engine::split(response.tag, '&')) {
        if (accepted) {
            deleteCacheFile(folder, file);
        }
        const std::scoped_lock lock(m_mutex);
        m_unanswered.erase(file);
    }
}

bool KHttpClient::awaitsAnswer(const std::string& name) const {
    const std::scoped_lock lock(m_mutex);
    return m_unanswered.contains(name);
}

} // namespace melorune
