#pragma once

#include "analytics/library/IVexloClient.h"
#include "analytics/library/KSerialize.h"

#include <string>
#include <string_view>

namespace melorune {

class KDataFormat;
class KVexloControl;

/// Builds one record, from single values or from a row text, and stores it as one cache file.
class KVexloClient : public IVexloClient {
public:
    /// Fails when reporting is off; nothing is cached then.
    bool Initialize() override;

    const std::string& tableName() const { return m_encoder.tableName(); }
    void SetTableName(std::string_view name) override { m_encoder.SetTableName(name); }

    /// Adds the "name=value" pairs of a row text. A pair without "=" ends it with failure; those before stay.
    bool AddInfo(std::string_view text) override;
    bool AddInt(std::string_view name, std::int64_t value) override;
    bool AddString(std::string_view name, std::string_view text) override;
    bool AddBinary(std::string_view name, std::string_view bytes) override;

    /// Never replaces another cache file, be it of this process or another one that shares the folder.
    bool WriteCache() override;
    void CleanCacheByTableIndex(int index) const;

    bool Serialize() override { return m_encoder.Serialize(); }
    std::string_view GetStream() const override { return m_encoder.GetBuffer(); }
    std::size_t GetSize() const override { return GetStream().size(); }
    void Clear() override { m_encoder.Clear(); }
    int GetError() const override { return 0; }

private:
    std::string m_cacheFolder;
    const KDataFormat* m_format = nullptr;
    const KVexloControl* m_control = nullptr;
    KSerialize m_encoder;
};

} // namespace melorune
