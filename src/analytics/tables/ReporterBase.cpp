/*
 * Collects a row's fields in a map and joins them into one text, sorted by name whatever order
 * they were stored in: the common fields alone begin with network and player_time.
 */
#include "analytics/tables/ReporterBase.h"

#include "analytics/KVexloWarper.h"
#include "analytics/NetWorkManager.h"
#include "analytics/records/EventRecord.h"
#include "engine/io/Clock.h"
#include "engine/io/Text.h"

namespace melorune {

ReporterBase::ReporterBase(std::string tableName, Fields fields) : m_tableName(std::move(tableName)) {
    setData({
        {"uptime", std::to_string(engine::clock::unixSeconds())},
        {"player_time", KVexloWarper::getPlayDate()},
        {"use_nun", ""},
        {"network", fieldText(NetWorkManager::instance().getCurrentWorkStatus())},
    });
    // Stored second, so a caller's field replaces a common one of the same name.
    setData(fields);
}

void ReporterBase::setData(Fields fields) {
    for (const auto& [name, value] : fields) {
        m_fields[std::string(name)] = value;
    }
}

std::string ReporterBase::getData() const {
    std::string text;
    for (const auto& [name, value] : m_fields) {
        text += name + '=' + engine::replaceAll(value, "&", "+") + '&';
    }
    // Drops the last "&". The constructor has stored the common fields, so there is one to drop.
    text.pop_back();
    return text;
}

} // namespace melorune
