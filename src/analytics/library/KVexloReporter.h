#pragma once

#include "analytics/library/IVexloReporter.h"
#include "analytics/library/KStream.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace melorune {

class KDataFormat;
class KHttpClient;
class KVexloControl;
struct KTableFormat;

/// Uploads cached records in packets of about 3 KB: a header, the public record, then the records. The files
/// stay until `KHttpClient` sees their packet accepted.
class KVexloReporter : public IVexloReporter {
public:
    /// Fails when reporting is off or there is no public record; nothing is sent then.
    bool Initialize() override;

    void SetPublicData(std::string_view record) override { m_publicRecord = record; }

    /// Sends the cache files of one table, or of all for an empty name.
    bool ReportCache(std::string_view table, const Pause& pause) override;
    /// Sends one cache file of a known table as a packet of its own, sampled or not and damaged or not: it
    /// is how a record is checked by hand.
    bool ReportCacheFile(const std::string& name) override;

    /// Collects an encoded record of a known table, as long as one packet has room.
    bool AddStream(std::string_view record) override;
    /// Sends the collected records, past the cache, and forgets them.
    bool Report() override;

    std::string GetResult() const override { return {}; }
    std::string GetResultValue(std::string_view, std::string_view) const override { return {}; }
    bool CleanCache(const std::string&) override { return true; }
    int GetError() const override { return 0; }

    /// The 16 bytes of 32 upper-case hexadecimal digits.
    static std::optional<std::string> FormatUUIDToBytes(std::string_view digits);

private:
    /// File names by the priority of their table.
    using Groups = std::map<int, std::vector<std::string>>;

    bool isReady() const;
    Groups GetCachedFilesByTableName(std::string_view table) const;
    Groups GetAllCachedFiles() const;
    bool ReportFiles(const std::string& url, std::span<const std::string> names, std::string& tag,
                     const Pause& pause);
    bool AddInfoBlock(KStreamWriter& records, const std::string& name);
    /// The bytes of a cache file, when there are some and they fit a packet.
    std::optional<std::string> readRecord(const std::string& name) const;
    std::size_t packetSize(const KStreamWriter& records) const;
    void ReportBuffer(const std::string& url, const KStreamWriter& records, const std::string& tag);
    const KTableFormat* tableOfFile(std::string_view name) const;
    const KTableFormat* tableOfRecord(std::string_view record) const;

    std::string m_cacheFolder;
    std::string m_publicRecord;
    KStreamWriter m_addedRecords;
    const KDataFormat* m_format = nullptr;
    KVexloControl* m_control = nullptr;
    KHttpClient* m_http = nullptr;
};

} // namespace melorune
