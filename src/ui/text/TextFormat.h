#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace melorune {

using TextArgument = std::variant<int, double, std::string>;

/// Fills in a printf-style pattern that comes from content and so cannot be trusted: gives nothing unless
/// its conversions (%d, %f and %s, with flags, width and precision) match the arguments one for one.
std::optional<std::string> formatText(std::string_view pattern, std::span<const TextArgument> arguments);

} // namespace melorune
