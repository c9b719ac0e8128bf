#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>

namespace melorune {

/// Writes the JSON dumps of the battle's nodes and commands, which serve debugging.
class DumpWriter {
public:
    /// A document whose one member `key` is the dump of `subject`.
    template <typename Subject>
    static std::string dump(const char* key, const Subject& subject) {
        DumpWriter writer;
        writer.m_json.StartObject();
        writer.m_json.Key(key);
        writer.object(subject);
        writer.m_json.EndObject();
        return writer.m_text.GetString();
    }

    /// The members with which every dump begins.
    void identity(const char* name, const void* address);
    void field(const char* key, int value);
    void field(const char* key, float value);
    void field(const char* key, bool value);

    template <typename Pointers>
    void list(const char* key, const Pointers& subjects) {
        m_json.Key(key);
        m_json.StartArray();
        for (const auto& subject : subjects) {
            object(*subject);
        }
        m_json.EndArray();
    }

private:
    template <typename Subject>
    void object(const Subject& subject) {
        m_json.StartObject();
        subject.toJsonValue(*this);
        m_json.EndObject();
    }

    rapidjson::StringBuffer m_text;
    rapidjson::Writer<rapidjson::StringBuffer> m_json{m_text};
};

} // namespace melorune
