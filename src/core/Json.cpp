/*
 * Parses and writes JSON and reads values whose shape is unknown. Lookups by name share one linear
 * search, `find`, which serves const and mutable objects alike; a miss becomes a null value or a
 * null pointer. The readers test a value's type first, because RapidJSON's getters require the
 * right one.
 */
#include "core/Json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <limits>

namespace melorune::json {

namespace {

template <typename Object>
Object* find(Object& object, std::string_view name) {
    if (!object.IsObject()) {
        return nullptr;
    }
    // The first of several equal names wins.
    for (auto& entry : object.GetObject()) {
        if (std::string_view(entry.name.GetString(), entry.name.GetStringLength()) == name) {
            return &entry.value;
        }
    }
    return nullptr;
}

} // namespace

Document parse(std::string_view text) {
    Document document;
    // The default parser recurses, so a run of opening brackets would overflow the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(std::string(text).c_str());
    if (document.HasParseError()) {
        // A caller cannot tell a failed parse from the text `null`.
        document.SetNull();
    }
    return document;
}

std::string toText(const Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

const Value& member(const Value& object, std::string_view name) {
    // Being static, this null outlives the call, so the returned reference stays valid and can
    // itself be searched.
    static const Value kMissing;
    const Value* const found = find(object, name);
    return found ? *found : kMissing;
}

Value* findMember(Value& object, std::string_view name) {
    return find(object, name);
}

std::span<const Value> elements(const Value& array) {
    if (!array.IsArray()) {
        return {};
    }
    return {array.Begin(), array.Size()};
}

int asInt(const Value& value, int fallback) {
    // Both 3.0 and 3000000000 fail this test and give the fallback: one is a real, the other
    // exceeds an int.
    return value.IsInt() ? value.GetInt() : fallback;
}

std::int64_t asInt64(const Value& value, std::int64_t fallback) {
    return value.IsInt64() ? value.GetInt64() : fallback;
}

double asDouble(const Value& value, double fallback) {
    return value.IsNumber() ? value.GetDouble() : fallback;
}

float asFloat(const Value& value, float fallback) {
    const double number = asDouble(value, fallback);
    // Casting a double beyond a float's range is undefined, so 1e39 gives the fallback.
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : fallback;
}

bool asBool(const Value& value, bool fallback) {
    return value.IsBool() ? value.GetBool() : fallback;
}

std::string asText(const Value& value, std::string_view fallback) {
    return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : std::string(fallback);
}

} // namespace melorune::json
