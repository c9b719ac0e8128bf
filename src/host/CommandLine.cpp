/*
 * Walks the arguments from left to right, splits each into a name and a value, and lets the
 * matching option judge the value. The first one that fails ends the walk with a message on the
 * error stream. Options accepted before that point, or before a request for help, have already
 * taken effect.
 */
#include "host/CommandLine.h"

#include "host/Version.h"

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>

namespace melorune {
namespace {

void printHelp(std::string_view program, const std::vector<Option>& options) {
    const auto printLine = [](const std::string& usage, std::string_view help) {
        constexpr int kUsageWidth = 22;
        std::cout << "  " << std::left << std::setw(kUsageWidth) << usage << help << '\n';
    };
    std::cout << "Usage: " << program << " [OPTION]...\n\n";
    for (const Option& option : options) {
        printLine(std::string(option.name) + " " + std::string(option.valueName), option.help);
    }
    printLine("--help", "show this help");
    printLine("--version", "show the version");
}

int refuse(std::string_view program, std::string_view argument, std::string_view reason) {
    std::cerr << program << ": " << argument << ": " << reason << "\nTry \"" << program << " --help\".\n";
    return kExitBadUsage;
}

} // namespace

std::optional<int> readCommandLine(std::string_view program, const std::vector<Option>& options,
                                   std::span<char* const> arguments) {
    // The first argument is read as an option too, so the program's own name must not be among
    // them.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view argument = *next++;
        if (argument == "--help") {
            printHelp(program, options);
            return EXIT_SUCCESS;
        }
        if (argument == "--version") {
            std::cout << program << ' ' << kVersionName << '\n';
            return EXIT_SUCCESS;
        }

        // Without an equals sign `find` gives `npos`, and the name is then the whole argument.
        const std::string_view name = argument.substr(0, argument.find('='));
        const auto option = std::ranges::find(options, name, &Option::name);
        if (option == options.end()) {
            return refuse(program, name, "unknown option");
        }
        std::string_view value;
        if (name != argument) {
            // Only the first equals sign divides: "--name=a=b" gives the value "a=b".
            value = argument.substr(name.size() + 1);
        } else if (next != arguments.end()) {
            // The next argument is taken whatever it looks like, even if it begins with dashes.
            value = *next++;
        }
        // An empty value, as in "--name=" or a name at the very end, is refused without asking the
        // option.
        if (value.empty() || !option->take(value)) {
            return refuse(program, name, "expects a valid " + std::string(option->valueName));
        }
    }
    return std::nullopt;
}

} // namespace melorune
