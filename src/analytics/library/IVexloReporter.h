#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace melorune {

/// What an uploader offers: cached records, or records handed over, sent in packets to the analytics
/// server. The server's answer is handled elsewhere, so the result texts stay empty.
class IVexloReporter {
public:
    /// Rests after a packet; false ends the upload.
    using Pause = std::function<bool()>;

    virtual ~IVexloReporter() = default;

    virtual bool Initialize() = 0;
    virtual void SetPublicData(std::string_view record) = 0;
    virtual bool AddStream(std::string_view record) = 0;
    virtual bool Report() = 0;
    virtual bool ReportCache(std::string_view table, const Pause& pause) = 0;
    virtual bool ReportCacheFile(const std::string& name) = 0;
    virtual std::string GetResult() const = 0;
    virtual std::string GetResultValue(std::string_view section, std::string_view key) const = 0;
    /// Cache files go only when their packet is accepted, so there is nothing to clean.
    virtual bool CleanCache(const std::string& path) = 0;
    /// No error code is kept.
    virtual int GetError() const = 0;
};

} // namespace melorune
