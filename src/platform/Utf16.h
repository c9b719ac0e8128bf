#pragma once

#include <string>
#include <string_view>

// Between our UTF-8 and Java's UTF-16. JNI's own "UTF" functions use a variant that garbles emoji and must
// not be given malformed text. Here, what is malformed becomes the replacement character.
namespace melorune {

std::u16string toUtf16(std::string_view text);
std::string toUtf8(std::u16string_view text);

} // namespace melorune
