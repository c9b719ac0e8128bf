#include "analytics/library/KVexloReporter.h"

#include "analytics/library/CacheFiles.h"
#include "analytics/library/KDataFormat.h"
#include "analytics/library/KFunction.h"
#include "analytics/library/KHttpClient.h"
#include "analytics/library/KIniWrap.h"
#include "analytics/library/KVexloCommonTableInfo.h"
#include "analytics/library/KVexloControl.h"

#include <array>
#include <utility>

namespace melorune {
namespace {

constexpr std::size_t kHeaderSize = 10;
constexpr int kPacketVersion = 1;
constexpr std::size_t kUuidDigits = 32;

} // namespace

bool KVexloReporter::Initialize() {
    m_control = KVexloControl::ifReporting();
    if (m_control == nullptr) {
        return false;
    }
    m_format = &KDataFormat::instance();
    m_http = &KHttpClient::instance();
    m_cacheFolder = KFunction::cacheFolder();
    SetPublicData(KVexloCommonTableInfo::instance().getBuffer());
    return isReady();
}

bool KVexloReporter::ReportCache(std::string_view table, const Pause& pause) {
    if (!isReady()) {
        return false;
    }
    // Names of files that no packet of the pass has carried yet; they ride with the next one that is posted.
    std::string tag;
    for (auto& [priority, names] : table.empty() ? GetAllCachedFiles() : GetCachedFilesByTableName(table)) {
        std::erase_if(names, [this](const std::string& name) { return m_http->awaitsAnswer(name); });
        if (!ReportFiles(m_control->GetServerUrl(priority), names, tag, pause)) {
            return false;
        }
    }
    return true;
}

// The file stays until the packet is accepted, as in an upload pass: a lost answer must not lose the record.
bool KVexloReporter::ReportCacheFile(const std::string& name) {
    const KTableFormat* const table = isReady() && isCacheFileName(name) ? tableOfFile(name) : nullptr;
    const std::optional<std::string> record = table != nullptr ? readRecord(name) : std::nullopt;
    if (!record) {
        return false;
    }
    KStreamWriter records;
    records.WriteBinary(*record);
    ReportBuffer(m_control->GetServerUrl(table->name), records, name);
    return true;
}

bool KVexloReporter::AddStream(std::string_view record) {
    if (!isReady() || tableOfRecord(record) == nullptr ||
        m_addedRecords.GetSize() + record.size() > kPacketFill) {
        return false;
    }
    m_addedRecords.WriteBinary(record);
    return true;
}

bool KVexloReporter::Report() {
    const KStreamWriter records = std::exchange(m_addedRecords, {});
    if (records.GetCount() == 0) {
        return false;
    }
    ReportBuffer(m_control->GetServerUrl(tableOfRecord(records.GetStream())->name), records, "");
    return true;
}

std::optional<std::string> KVexloReporter::FormatUUIDToBytes(std::string_view digits) {
    if (digits.size() != kUuidDigits ||
        digits.find_first_not_of("0123456789ABCDEF") != std::string_view::npos) {
        return std::nullopt;
    }
    return KIniWrap::StringToBinary(digits);
}

bool KVexloReporter::isReady() const {
    return m_control != nullptr && !m_publicRecord.empty() && packetSize({}) < kPacketFill;
}

KVexloReporter::Groups KVexloReporter::GetCachedFilesByTableName(std::string_view table) const {
    const KTableFormat* const format = m_format->GetTableFormat(table);
    if (format == nullptr) {
        return {};
    }
    return {{m_control->GetPriority(table), KEnumFileEx::Enum(m_cacheFolder, format->index)}};
}

KVexloReporter::Groups KVexloReporter::GetAllCachedFiles() const {
    Groups groups;
    for (const std::string& name : KEnumFileEx::Enum(m_cacheFolder)) {
        if (const KTableFormat* const table = tableOfFile(name)) {
            groups[m_control->GetPriority(table->name)].push_back(name);
        } else {
            KFunction::DeleteFile(m_cacheFolder + name);
        }
    }
    return groups;
}

// A file that is damaged or sampled out is named in the tag all the same, so that acceptance removes it. A
// packet that holds no record is not posted, and its names wait in the tag for the next packet that is.
bool KVexloReporter::ReportFiles(const std::string& url, std::span<const std::string> names, std::string& tag,
                                 const Pause& pause) {
    while (!names.empty()) {
        KStreamWriter records;
        for (; !names.empty() && packetSize(records) < kPacketFill; names = names.subspan(1)) {
            AddInfoBlock(records, names.front());
            tag += names.front() + '&';
        }
        if (records.GetCount() > 0) {
            ReportBuffer(url, records, std::exchange(tag, {}));
        }
        if (!pause()) {
            return false;
        }
    }
    return true;
}

bool KVexloReporter::AddInfoBlock(KStreamWriter& records, const std::string& name) {
    const KTableFormat* const table = tableOfFile(name);
    if (table == nullptr || !m_control->drawSample(table->name)) {
        return false;
    }
    const std::optional<std::string> record = readRecord(name);
    if (!record || CRC32(0, *record) != CacheFileName::parse(name).checksum) {
        return false;
    }
    records.WriteBinary(*record);
    return true;
}

std::optional<std::string> KVexloReporter::readRecord(const std::string& name) const {
    std::optional<std::string> record = KFunction::LoadFileToBuffer(m_cacheFolder + name);
    if (!record || record->empty() || record->size() > kMaxRecordSize) {
        return std::nullopt;
    }
    return record;
}

std::size_t KVexloReporter::packetSize(const KStreamWriter& records) const {
    return kHeaderSize + m_publicRecord.size() + records.GetSize();
}

void KVexloReporter::ReportBuffer(const std::string& url, const KStreamWriter& records,
                                  const std::string& tag) {
    const std::string body = m_publicRecord + std::string(records.GetStream());
    KStreamWriter packet;
    packet.writeNumber<std::uint16_t>(static_cast<std::int64_t>(packetSize(records)));
    packet.writeNumber<std::uint8_t>(kPacketVersion);
    packet.writeNumber<std::uint8_t>(m_control->GetProductID());
    packet.writeNumber<std::uint16_t>(1 + records.GetCount());
    packet.writeNumber<std::uint32_t>(CRC32(0, body));
    packet.WriteBinary(body);
    m_http->Post(url, packet.GetStream(), tag);
}

const KTableFormat* KVexloReporter::tableOfFile(std::string_view name) const {
    const int index = CacheFileName::parse(name).tableIndex;
    return index != 0 ? m_format->GetTableFormat(index) : nullptr;
}

const KTableFormat* KVexloReporter::tableOfRecord(std::string_view record) const {
    KStreamReader reader;
    reader.SetStream(record);
    std::array<char, sizeof(std::uint16_t)> index{};
    if (!reader.ReadBinary(index)) {
        return nullptr;
    }
    return m_format->GetTableFormat(static_cast<std::uint8_t>(index[0]) | static_cast<std::uint8_t>(index[1])
                                                                              << KStreamWriter::kBitsPerByte);
}

} // namespace melorune
