/*
 * Opens the game in a real window on a private X server and checks that mouse positions arrive at
 * the right place on the screen, before and after a resize. One thread runs the host while another
 * plays the user through xdotool. The Escape key comes after the click and ends the host's loop,
 * so the click has been recorded by the time it is checked.
 */
#include "engine/io/Text.h"
#include "host/Host.h"
#include "rig/Environment.h"
#include "rig/LogCapture.h"
#include "rig/Sandbox.h"
#include "rig/TempFolder.h"
#include "support/Shell.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <optional>
#include <thread>

namespace melorune {
namespace {

/// An X server of this test's own, which the process and its children use while it lives.
class VirtualDisplay {
public:
    // The shell prints its process id and then becomes Xvfb, which keeps that id. Xvfb writes the
    // number of its display once it is ready, so reading both numbers also waits for the server.
    VirtualDisplay()
        : m_server(popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 1280x1280x24", "r")) {
        int number = 0;
        EXPECT_EQ(std::fscanf(m_server, "%d %d", &m_process, &number), 2);
        m_display.emplace("DISPLAY", engine::format(":%d", number));
        m_driver.emplace("SDL_VIDEODRIVER", "x11");
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    ~VirtualDisplay() {
        m_driver.reset();
        m_display.reset();
        // An id of 0 would send the signal to the test's own process group.
        if (m_process > 0) {
            kill(m_process, SIGTERM);
        }
        // This waits for the server to exit, so the signal has to come first.
        pclose(m_server);
    }

private:
    std::FILE* m_server;
    pid_t m_process = 0;
    std::optional<EnvironmentSetting> m_display;
    std::optional<EnvironmentSetting> m_driver;
};

TEST(RealWindow, TakesAClickAndEscapeAtTheRightPlaceAfterAResizeToo) {
    // Declared first, so the server outlives the host and its window.
    const VirtualDisplay display;
    const TempFolder profile;
    const LogCapture logs;
    std::string error;
    const std::unique_ptr<Host> host = Host::open({.profile = profile.path(),
                                                   .assets = builtAssets(),
                                                   .window = {{.title = "Melorune", .size = {320, 568}}},
                                                   .audio = engine::AudioOutput::None},
                                                  error);
    ASSERT_TRUE(host && host->launch()) << error;

    std::atomic<bool> escaped = false;
    engine::Vec2 clicked;
    engine::Node& overlay = engine::director().overlay();
    overlay.setTouchHandler({.began = [&](const engine::Touch& touch) {
        clicked = touch.position;
        return true;
    }});
    overlay.setKeyHandler([&](engine::Key key) { return escaped = key == engine::Key::Back; });

    // The second window is wider than the screen's shape, so 340 pixels of bar lie at each side.
    const std::pair<const char*, engine::Vec2> cases[] = {
        {"mousemove --window %1 80 142", {160, 852}},
        {"windowmove 0 0 windowsize --sync 1000 568 mousemove --window %1 580 426", {480, 284}},
    };
    // One window pixel is two screen units, and y is turned upside down. The first click gives 80
    // * 2 = 160 and (568 - 142) * 2 = 852. In the wide window the bar comes off first: (580 - 340)
    // * 2 = 480.
    for (const auto& [moves, expected] : cases) {
        escaped = false;
        const std::jthread player([&, moves = moves] {
            const ShellResult result =
                runShell(profile.path(), engine::format("xdotool search --sync --name Melorune windowfocus "
                                                        "--sync %s && xdotool click 1 key Escape",
                                                        moves));
            if (result.status != 0) {
                ADD_FAILURE() << result.output;
                // No Escape will come after a failed command, so the loop is ended from here.
                escaped = true;
            }
        });
        host->run(escaped);
        EXPECT_NEAR(clicked.x, expected.x, 2) << moves;
        EXPECT_NEAR(clicked.y, expected.y, 2) << moves;
    }
}

} // namespace
} // namespace melorune
