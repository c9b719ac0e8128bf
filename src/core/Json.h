#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// Reading JSON that may hold anything. A missing member is a null value, and a value of the wrong type gives
/// the fallback, so lookups chain without checks: `json::intOf(json::member(root, "a"), "b")`.
namespace melorune::json {

using Document = rapidjson::Document;
using Value = rapidjson::Value;

/// The parsed text; a null value when it is not one valid document. Any depth of nesting is safe.
Document parse(std::string_view text);

/// The value without white space.
std::string toText(const Value& value);

/// The named member; a null value when `object` is no object or lacks it.
const Value& member(const Value& object, std::string_view name);
/// The named member for changing, or null.
Value* findMember(Value& object, std::string_view name);

/// The elements; none when `array` is no array.
std::span<const Value> elements(const Value& array);

int asInt(const Value& value, int fallback = 0);
std::int64_t asInt64(const Value& value, std::int64_t fallback = 0);
/// Integers count as reals too.
double asDouble(const Value& value, double fallback = 0);
/// A number beyond the range of a float gives the fallback.
float asFloat(const Value& value, float fallback = 0);
bool asBool(const Value& value, bool fallback = false);
std::string asText(const Value& value, std::string_view fallback = {});

inline int intOf(const Value& object, std::string_view name, int fallback = 0) {
    return asInt(member(object, name), fallback);
}

inline std::int64_t int64Of(const Value& object, std::string_view name, std::int64_t fallback = 0) {
    return asInt64(member(object, name), fallback);
}

inline double doubleOf(const Value& object, std::string_view name, double fallback = 0) {
    return asDouble(member(object, name), fallback);
}

inline float floatOf(const Value& object, std::string_view name, float fallback = 0) {
    return asFloat(member(object, name), fallback);
}

inline bool boolOf(const Value& object, std::string_view name, bool fallback = false) {
    return asBool(member(object, name), fallback);
}

inline std::string textOf(const Value& object, std::string_view name, std::string_view fallback = {}) {
    return asText(member(object, name), fallback);
}

inline std::span<const Value> elementsOf(const Value& object, std::string_view name) {
    return elements(member(object, name));
}

} // namespace melorune::json
