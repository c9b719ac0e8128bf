#pragma once

#include "analytics/library/KVexloClient.h"
#include "analytics/library/KVexloReporter.h"

#include <string>
#include <string_view>

namespace melorune {

/// One report task: a record and the uploader of its table. It is made on the caller's thread, where the
/// library's files are loaded on first use, and then handed whole to the worker.
class KVexloHelper {
public:
    KVexloHelper(std::string_view table, std::string_view rowText);

    const std::string& tableName() const { return m_client.tableName(); }

    bool writeCache() { return m_client.WriteCache(); }

    /// Uploads every cached record of the table.
    bool reportNow(const KVexloReporter::Pause& pause) { return m_reporter.ReportCache(tableName(), pause); }

    /// Caches the record and also sends it at once, alone.
    bool reportTest();

private:
    KVexloClient m_client;
    KVexloReporter m_reporter;
};

} // namespace melorune
