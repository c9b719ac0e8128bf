#include "analytics/library/KVexloClient.h"

#include "analytics/library/CacheFiles.h"
#include "analytics/library/KDataFormat.h"
#include "analytics/library/KFunction.h"
#include "analytics/library/KVexloControl.h"
#include "engine/io/Clock.h"
#include "engine/io/Log.h"
#include "engine/io/Text.h"

#include <atomic>

namespace melorune {
namespace {

constexpr std::uint32_t kCounterWrap = 1000;

// Keeps apart the names of equal records written in one second, also across a restart within the process.
std::atomic<std::uint32_t> writeCount = 0;

} // namespace

bool KVexloClient::Initialize() {
    m_control = KVexloControl::ifReporting();
    if (m_control == nullptr) {
        return false;
    }
    m_format = &KDataFormat::instance();
    m_cacheFolder = KFunction::cacheFolder();
    return true;
}

bool KVexloClient::AddInfo(std::string_view text) {
    for (const std::string_view pair : engine::split(text, '&')) {
        if (const std::size_t equals = pair.find('='); equals != std::string_view::npos) {
            AddString(engine::trim(pair.substr(0, equals)), engine::trim(pair.substr(equals + 1)));
        } else if (!pair.empty()) {
            return false;
        }
    }
    return true;
}

bool KVexloClient::WriteCache() {
    if (m_control == nullptr) {
        return false;
    }
    if (!Serialize()) {
        engine::log::warning("A row of ", tableName(), " does not fit the format file and is dropped");
        return false;
    }
    const int index = m_format->GetTableFormat(tableName())->index;
    if (m_control->GetUniqueFlag(tableName())) {
        CleanCacheByTableIndex(index);
    }
    const CacheFileName name{index, CRC32(0, GetBuffer()),
                             static_cast<std::uint32_t>(engine::clock::unixSeconds()),
                             ++writeCount % kCounterWrap};
    return KFunction::WriteBufferToFile(KFunction::GetVexloCacheDirectory() + name.text(), GetBuffer());
}

void KVexloClient::CleanCacheByTableIndex(int index) const {
    for (const std::string& name : KEnumFileEx::Enum(m_cacheFolder, index)) {
        KFunction::DeleteFile(m_cacheFolder + name);
    }
}

} // namespace melorune
