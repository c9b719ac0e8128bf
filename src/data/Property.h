/*
 * The macro writes a field, zero or empty at first, together with its accessors, and the
 * propertyText overloads supply the text form. The setter takes its value by copy and moves it in,
 * so strings are not copied twice. A type with a comma outside parentheses, such as a map, cannot
 * be passed, because the preprocessor would split it into two arguments.
 */
#pragma once

#include "core/Xstring.h"

#include <string>
#include <utility>

/// Gives a record the public field `field` and its accessors `getName`, `setName` and `getStrName`, which
/// answers the value as text.
#define MELORUNE_PROPERTY(Type, field, Name)                                                                 \
    Type field{};                                                                                            \
    const Type& get##Name() const {                                                                          \
        return field;                                                                                        \
    }                                                                                                        \
    void set##Name(Type value) {                                                                             \
        this->field = std::move(value);                                                                      \
    }                                                                                                        \
    std::string getStr##Name() const {                                                                       \
        return propertyText(field);                                                                          \
    }

namespace melorune {

// Takes every field type except std::string, enums such as LevelType included, so a new type must
// either suit NumtoStr or get an overload of its own.
template <typename Number>
std::string propertyText(Number value) {
    return Xstring::NumtoStr(value);
}

// Preferred over the template for a std::string, since a plain function wins when both match
// equally well. A const char* would still go to the template.
inline std::string propertyText(const std::string& text) {
    return text;
}

} // namespace melorune
