/*
 * Appends key and value pairs to the JSON object that `DumpWriter::object` has opened, so each
 * call must leave the writer ready for the next key.
 */
#include "battle/DumpWriter.h"

#include "engine/io/Text.h"

namespace melorune {

void DumpWriter::identity(const char* name, const void* address) {
    m_json.Key("name");
    m_json.String(name);
    m_json.Key("addr");
    m_json.String(engine::format("%p", address).c_str());
}

void DumpWriter::field(const char* key, int value) {
    m_json.Key(key);
    m_json.Int(value);
}

void DumpWriter::field(const char* key, float value) {
    m_json.Key(key);
    m_json.Double(value);
}

void DumpWriter::field(const char* key, bool value) {
    m_json.Key(key);
    m_json.Bool(value);
}

} // namespace melorune
