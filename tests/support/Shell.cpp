/*
 * Runs a command through a pipe, collects its output and converts its wait status.
 */
#include "support/Shell.h"

#include "rig/Sandbox.h"

#include <sys/wait.h>

#include <cstdio>

namespace melorune {

ShellResult runShell(const std::filesystem::path& folder, const std::string& command) {
    constexpr int kSignalBase = 128;
    // A failed cd ends the script, so the command never runs in another folder.
    const std::string script = "exec 2>&1; cd '" + folder.string() + "' || exit; PATH='" +
                               builtAssets().parent_path().string() + "':$PATH\n" + command;
    ShellResult result;
    std::FILE* const pipe = popen(script.c_str(), "r");
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) {
        result.output += static_cast<char>(byte);
    }
    const int ending = pclose(pipe);
    // Signal 9, for example, gives 128 + 9 = 137.
    result.status = WIFEXITED(ending) ? WEXITSTATUS(ending) : kSignalBase + WTERMSIG(ending);
    return result;
}

} // namespace melorune
