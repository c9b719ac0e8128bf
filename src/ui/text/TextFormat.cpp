#include "ui/text/TextFormat.h"

#include "engine/io/Text.h"

namespace melorune {
namespace {

constexpr std::size_t kMaxTextBytes = 10240;
// Room for a flag, a width and a precision, but not for a width that would fill the memory.
constexpr std::size_t kMaxConversionLength = 7;

std::optional<std::string> convert(const std::string& conversion, const TextArgument& argument) {
    const char kind = conversion.back();
    if (const auto* whole = std::get_if<int>(&argument); whole && (kind == 'd' || kind == 'i')) {
        return engine::format(conversion.c_str(), *whole);
    }
    if (const auto* real = std::get_if<double>(&argument); real && (kind == 'f' || kind == 'g')) {
        return engine::format(conversion.c_str(), *real);
    }
    if (const auto* text = std::get_if<std::string>(&argument); text && kind == 's') {
        return engine::format(conversion.c_str(), text->c_str());
    }
    return std::nullopt;
}

/// Cuts `text` to at most `limit` bytes, before a character rather than inside one: a text that ends
/// in half a character cannot be drawn.
std::string cutAtCharacter(std::string text, std::size_t limit) {
    constexpr unsigned char kContinuationMask = 0xC0;
    constexpr unsigned char kContinuation = 0x80;
    if (text.size() <= limit) {
        return text;
    }
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & kContinuationMask) == kContinuation) {
        --end;
    }
    text.resize(end);
    return text;
}

} // namespace

std::optional<std::string> formatText(std::string_view pattern, std::span<const TextArgument> arguments) {
    std::string text;
    for (auto percent = pattern.find('%'); percent != std::string_view::npos; percent = pattern.find('%')) {
        text += pattern.substr(0, percent);
        pattern.remove_prefix(percent);

        const auto last = pattern.find_first_not_of("+-.0123456789", 1);
        if (last >= kMaxConversionLength) {
            return std::nullopt;
        }
        const std::string conversion(pattern.substr(0, last + 1));
        pattern.remove_prefix(conversion.size());
        if (conversion == "%%") {
            text += '%';
            continue;
        }

        const auto converted = arguments.empty() ? std::nullopt : convert(conversion, arguments.front());
        if (!converted) {
            return std::nullopt;
        }
        text += *converted;
        arguments = arguments.subspan(1);
    }
    if (!arguments.empty()) {
        return std::nullopt;
    }
    return cutAtCharacter(text.append(pattern), kMaxTextBytes);
}

} // namespace melorune
