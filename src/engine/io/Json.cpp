/*
 * Parses a file with RapidJSON and copies the result into a tree of values that own their text and
 * children. A missing file, a syntax error and a top level that is not an object are each logged
 * and give nothing. Members lie in a vector that is searched from the front, so of two equal keys
 * the first is found.
 */
#include "engine/io/Json.h"

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Text.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>

namespace engine {
namespace {

constexpr unsigned kParseFlags = rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag;

// `operator[]` returns a reference, so a missing member needs an object that outlives the call. It
// also lets lookups be chained through absent members.
const Json kNull;

Json convert(const rapidjson::Value& value) {
    Json json;
    if (value.IsBool()) {
        json = {.kind = Json::Kind::Bool, .number = value.GetBool() ? 1.0 : 0.0};
    } else if (value.IsNumber()) {
        // Whole numbers become doubles too, so beyond 2^53 they round: 9007199254740993 is kept as
        // 9007199254740992.
        json = Json::of(value.GetDouble());
    } else if (value.IsString()) {
        json = Json::of(value.GetString());
    } else if (value.IsArray()) {
        json.kind = Json::Kind::List;
        for (const auto& item : value.GetArray()) {
            json.items.push_back(convert(item));
        }
    } else if (value.IsObject()) {
        json.kind = Json::Kind::Object;
        for (const auto& member : value.GetObject()) {
            json.members.push_back({member.name.GetString(), convert(member.value)});
        }
    }
    return json;
}

} // namespace

std::optional<Json> Json::load(std::string_view contentKind, std::string_view file) {
    const auto source = files().read(file);
    if (!source) {
        log::badContent(contentKind, file, "no such file");
        return std::nullopt;
    }
    rapidjson::Document document;
    if (document.Parse<kParseFlags>(source->c_str()).HasParseError()) {
        const auto line = 1 + std::ranges::count(source->substr(0, document.GetErrorOffset()), '\n');
        log::badContent(contentKind, file,
                        format("line %td: %s", line, rapidjson::GetParseError_En(document.GetParseError())));
        return std::nullopt;
    }
    if (!document.IsObject()) {
        log::badContent(contentKind, file, "it does not hold an object");
        return std::nullopt;
    }
    return convert(document);
}

Json Json::of(double number) {
    return {.kind = Kind::Number, .number = number};
}

Json Json::of(std::string text) {
    return {.kind = Kind::Text, .text = std::move(text)};
}

bool Json::has(std::string_view key) const {
    return std::ranges::find(members, key, &Member::key) != members.end();
}

const Json& Json::operator[](std::string_view key) const {
    const auto found = std::ranges::find(members, key, &Member::key);
    return found == members.end() ? kNull : found->value;
}

Json& Json::edit(std::string_view key) {
    kind = Kind::Object;
    const auto found = std::ranges::find(members, key, &Member::key);
    // Adding a member can move the vector's storage, so a reference from an earlier `edit` of this
    // object must not be kept across the call.
    return found == members.end() ? members.emplace_back(Member{std::string(key), {}}).value : found->value;
}

Json Json::take(std::string_view key) {
    const auto found = std::ranges::find(members, key, &Member::key);
    if (found == members.end()) {
        return {};
    }
    Json value = std::move(found->value);
    members.erase(found);
    return value;
}

void Json::append(Json item) {
    kind = Kind::List;
    items.push_back(std::move(item));
}

} // namespace engine
