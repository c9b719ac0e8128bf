#include "analytics/library/KVexloHelper.h"

namespace melorune {

KVexloHelper::KVexloHelper(std::string_view table, std::string_view rowText) {
    m_client.Initialize();
    m_reporter.Initialize();
    m_client.SetTableName(table);
    m_client.AddInfo(rowText);
}

bool KVexloHelper::reportTest() {
    return writeCache() && m_reporter.AddStream(m_client.GetStream()) && m_reporter.Report();
}

} // namespace melorune
