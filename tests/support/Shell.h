#pragma once

#include <filesystem>
#include <string>

namespace melorune {

struct ShellResult {
    /// As a shell gives it: 128 and more for a signal.
    int status = 0;
    /// The standard output and error together.
    std::string output;
};

/// Runs a shell command in `folder`, with the built programs on the path, and waits for its end.
ShellResult runShell(const std::filesystem::path& folder, const std::string& command);

} // namespace melorune
