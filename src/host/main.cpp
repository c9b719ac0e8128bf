#include "engine/io/Log.h"
#include "host/Host.h"
#include "host/Places.h"
#include "platform/CrashHandler.h"

#include <csignal>
#include <cstdlib>

namespace melorune {
namespace {

std::atomic<bool> interrupted = false;

/// Makes Ctrl+C and the end of the desktop session an orderly exit. A second signal ends the game at once.
void handleSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { interrupted = true; };
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
    // A server that hangs up must fail a request, not end the game.
    std::signal(SIGPIPE, SIG_IGN);
}

/// The usual settings file may be absent; one that was asked for may not.
std::optional<Settings> readSettings(const Places& places, std::string& error) {
    if (!places.settings.empty()) {
        return loadSettings(places.settings, error);
    }
    std::error_code unused;
    return std::filesystem::exists(usualSettings(), unused) ? loadSettings(usualSettings(), error)
                                                            : Settings();
}

int play(const Host::Config& config) {
    for (bool again = true; again;) {
        std::string error = "the game could not be started";
        const std::unique_ptr<Host> host = Host::open(config, error);
        if (host) {
            registerExceptionHandler(engine::files().writablePath());
        }
        if (!host || !host->launch()) {
            engine::log::warning(error);
            return EXIT_FAILURE;
        }
        host->run(interrupted);
        again = host->restartRequested();
    }
    return EXIT_SUCCESS;
}

int run(std::span<char* const> arguments) {
    Places places;
    if (const std::optional<int> status = readCommandLine("melorune", placeOptions(places), arguments)) {
        return *status;
    }
    std::string error;
    const std::optional<Settings> settings = readSettings(places, error);
    if (!settings) {
        engine::log::warning(error);
        return kExitBadUsage;
    }
    return play({
        .profile = places.profile.empty() ? usualProfile() : places.profile,
        .assets = ownAssets(),
        .extraAssets = places.assets,
        .settings = *settings,
        .window = engine::WindowOptions{.title = "Melorune", .icon = "res/icon.png"},
    });
}

} // namespace
} // namespace melorune

int main(int argc, char* argv[]) {
    melorune::handleSignals();
    return melorune::run({argv + 1, argv + argc});
}
