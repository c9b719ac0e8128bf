#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace melorune {

/// The exit status for an option or a settings file that cannot be understood.
inline constexpr int kExitBadUsage = 2;

/// An option that takes a value, as "--name VALUE" or "--name=VALUE".
struct Option {
    std::string_view name;
    std::string_view valueName;
    std::string_view help;
    /// Answers false for a value that will not do.
    std::function<bool(std::string_view value)> take;
};

/// Hands each argument to its option, and answers "--help" and "--version" itself. Gives the exit status when
/// the program has said all it has to say and should leave.
std::optional<int> readCommandLine(std::string_view program, const std::vector<Option>& options,
                                   std::span<char* const> arguments);

} // namespace melorune
