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
// Another process counts from the start as well, so a name it has taken makes this one count on.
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
            m_encoder.AddString(engine::trim(pair.substr(0, equals)), engine::trim(pair.substr(equals + 1)));
        } else if (!pair.empty()) {
            return false;
        }
    }
    return true;
}

bool KVexloClient::AddInt(std::string_view name, std::int64_t value) {
    m_encoder.AddInt(name, value);
    return true;
}

bool KVexloClient::AddString(std::string_view name, std::string_view text) {
    m_encoder.AddString(name, text);
    return true;
}

bool KVexloClient::AddBinary(std::string_view name, std::string_view bytes) {
    m_encoder.AddBinary(name, bytes);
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
    const std::string folder = KFunction::GetVexloCacheDirectory();
    CacheFileName name{.tableIndex = index,
                       .checksum = CRC32(0, GetStream()),
                       .time = static_cast<std::uint32_t>(engine::clock::unixSeconds())};
    for (std::uint32_t attempt = 0; attempt < kCounterWrap; ++attempt) {
        name.counter = ++writeCount % kCounterWrap;
        switch (KFunction::WriteNewFile(folder + name.text(), GetStream())) {
        case KFunction::Written::Yes:
            return true;
        case KFunction::Written::NameTaken:
            continue;
        case KFunction::Written::No:
            return false;
        }
    }
    engine::log::warning("Every name of a row of ", tableName(), " in this second is taken; it is dropped");
    return false;
}

void KVexloClient::CleanCacheByTableIndex(int index) const {
    for (const std::string& name : KEnumFileEx::Enum(m_cacheFolder, index)) {
        KFunction::DeleteFile(m_cacheFolder + name);
    }
}

} // namespace melorune
