/*
 * Each lookup parses the whole text again, steps down through the outer key if there is one, and
 * converts the member it finds. Nothing is kept between calls, so reading many values from a large
 * text costs one parse for each of them.
 */
#pragma once

#include "core/CSingleton.h"
#include "core/Json.h"
#include "engine/io/Files.h"

#include <string>
#include <string_view>

namespace melorune {

/// Picks single values out of JSON text, one or two members deep. Any failure gives 0 or empty text.
class JsonReadUtils : public CSingleton<JsonReadUtils> {
public:
    static JsonReadUtils& getInstance() { return instance(); }

    static std::string getStringFromeFile(std::string_view path) {
        // A file that cannot be read looks the same to the caller as an empty one.
        return engine::files().read(path).value_or("");
    }

    static std::string getStringFromeJson(std::string_view text, std::string_view key) {
        return json::textOf(json::parse(text), key);
    }

    static std::string getStringFromeJson(std::string_view text, std::string_view outerKey,
                                          std::string_view key) {
        // For the text {"a":{"b":"x"}}, the outer key "a" and the key "b" give "x".
        return json::textOf(json::member(json::parse(text), outerKey), key);
    }

    static int getIntFromeJson(std::string_view text, std::string_view key) {
        return json::intOf(json::parse(text), key);
    }

    static int getIntFromeJson(std::string_view text, std::string_view outerKey, std::string_view key) {
        return json::intOf(json::member(json::parse(text), outerKey), key);
    }

    static int getSizeFromeJsonArr(std::string_view text) {
        // The text [4,5,6] gives 3. A result of 0 stands for an empty array as well as for text
        // that could not be read as one.
        return static_cast<int>(json::elements(json::parse(text)).size());
    }
};

} // namespace melorune
