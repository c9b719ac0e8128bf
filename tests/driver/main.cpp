/*
 * Runs the game as a command-line tool: options set up a driver, the game starts, and then each
 * line of standard input is carried out as a command and answered with a line of JSON. The exit
 * status tells whether the start and all the commands succeeded.
 */
#include "driver/Commands.h"
#include "driver/Driver.h"
#include "engine/io/Log.h"
#include "engine/io/Text.h"
#include "host/Places.h"

#include <csignal>
#include <iostream>

namespace melorune {
namespace {

// Text that is no number becomes -1, which fails the range check just as a negative number does,
// so the option is refused. The target is written even then, and it must outlive the option.
template <typename Number>
std::function<bool(std::string_view)> into(Number& number) {
    return [&number](std::string_view text) {
        const std::int64_t value = engine::parseInteger(text).value_or(-1);
        number = static_cast<Number>(value);
        return std::in_range<std::uint32_t>(value);
    };
}

int obey(Driver& driver) {
    int status = EXIT_SUCCESS;
    for (std::string line; std::getline(std::cin, line);) {
        if (engine::trim(line).empty()) {
            continue;
        }
        const CommandAnswer answer = runCommand(driver, line);
        // std::endl flushes, so a program that waits for this answer before sending its next
        // command is not left hanging.
        std::cout << answer.json << std::endl;
        if (!answer.ok) {
            status = EXIT_FAILURE;
        }
    }
    return status;
}

int run(std::span<char* const> arguments) {
    Driver driver;
    Driver::Config& config = driver.config();
    Places places;
    std::vector<Option> options = placeOptions(places);
    options.push_back({"--seed", "N", "seed all chance with N", into(config.seed)});
    options.push_back({"--now", "UNIX_SECONDS", "start the clock at that time", into(config.now)});
    if (const std::optional<int> status = readCommandLine("melorune-driver", options, arguments)) {
        return *status;
    }

    // The driver never falls back on the player's own settings or profile.
    std::string error;
    const std::optional<Settings> settings =
        places.settings.empty() ? Settings() : loadSettings(places.settings, error);
    if (!settings) {
        engine::log::warning(error);
        return kExitBadUsage;
    }
    config.settings = *settings;
    config.profile = places.profile;
    config.assets = places.assets;
    if (!driver.start()) {
        engine::log::warning(driver.error());
        return EXIT_FAILURE;
    }
    return obey(driver);
}

} // namespace
} // namespace melorune

int main(int argc, char* argv[]) {
    // Writing to a pipe whose reader has gone then gives an error instead of killing the process.
    std::signal(SIGPIPE, SIG_IGN);
    return melorune::run({argv + 1, argv + argc});
}
