/*
 * Hands the splitting of text and the formatting of reals to the engine's text helpers.
 */
#include "core/Xstring.h"

#include "engine/io/Text.h"

namespace melorune {

std::vector<std::string> Xstring::getSplitString(std::string_view text, char separator) {
    return engine::split(text, separator);
}

std::string Xstring::realToStr(double value) {
    return engine::format("%g", value);
}

} // namespace melorune
