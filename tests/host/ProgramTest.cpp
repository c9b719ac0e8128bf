/*
 * Runs the installed commands through a shell, as a user would, and judges them by exit status,
 * output and the files they leave. Every test has a temporary home, and the shell lines use paths
 * relative to it. Tests that need a running game start it in the background, wait for a file that
 * shows how far it has come, and then send it a signal. That file is the only sign of progress, so
 * its choice decides at which moment the signal strikes.
 */
#include "engine/io/Files.h"
#include "host/ProfileLock.h"
#include "rig/TempFolder.h"
#include "support/Shell.h"

#include <gmock/gmock.h>

namespace melorune {
namespace {

using ::testing::HasSubstr;

/// Runs the real programs in a home folder of their own, with no display and no sound device.
class ProgramTest : public ::testing::Test {
protected:
    // The variables of the surrounding session are cleared first, so that neither its display nor
    // its settings and saved games reach the program.
    ShellResult run(const std::string& command) {
        return runShell(m_home.path(),
                        "unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME XDG_CONFIG_HOME\n"
                        "export HOME=$PWD XDG_RUNTIME_DIR=$PWD SDL_AUDIODRIVER=none\n" +
                            command);
    }

    /// Starts the game as `$game` on the profile "p", and waits until it has made that file there.
    static std::string startInBackground(const std::string& file) {
        // `kill -0` sends no signal and only asks whether the process exists. Without it, a game
        // that dies early would leave the loop waiting for ever.
        return "SDL_VIDEODRIVER=offscreen melorune --profile p & game=$!\n"
               "while [ ! -e p/" +
               file + " ] && kill -0 $game; do sleep 0.02; done\n";
    }

    TempFolder m_home;
};

TEST_F(ProgramTest, SaysWhyItCannotStart) {
    std::string error;
    // The lock is held to the end of the test, so the profile "busy" looks like that of a running
    // game.
    const auto otherGame = ProfileLock::acquire(m_home / "busy", error);
    engine::writeFile(m_home / "bad.json", "{\n\"audio\" 1}");
    engine::writeFile(m_home / "short-key.json", R"({"keys": {"cipher": "0123456789abcdef"}})");
    engine::writeFile(m_home / "config/melorune/settings.json", R"({"colour": 1})");

    // Status 2 means a mistake in the options or settings, and 1 a start that failed for another
    // reason. The limit of 20 seconds is there because a game that did open a window would not end
    // by itself.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"melorune --help", 0, "--profile DIR"},
        {"melorune --version", 0, "melorune 1."},
        {"melorune --fast", 2, "--fast: unknown option"},
        {"melorune --profile", 2, "--profile: expects"},
        {"melorune --assets=nowhere", 2, "--assets: expects"},
        {"melorune --settings bad.json", 2, "bad.json: line 2, column 9"},
        {"melorune --settings short-key.json", 2, "short-key.json: \"keys.cipher\" needs 512"},
        {"melorune --settings none.json", 2, "none.json: the file cannot be read"},
        {"XDG_CONFIG_HOME=$PWD/config melorune", 2, "\"colour\" is not a setting"},
        {"melorune --profile bad.json/profile", 1, "cannot be written to"},
        {"melorune --profile busy", 1, "already running"},
        {"timeout 20 melorune", 1, "display"},
        {"melorune-driver --seed x", 2, "--seed: expects"},
    };
    for (const auto& [command, status, message] : cases) {
        const ShellResult result = run(command);
        EXPECT_EQ(result.status, status) << command;
        EXPECT_THAT(result.output, HasSubstr(message)) << command;
    }
    // A settings file that cannot be parsed is left as the user wrote it.
    EXPECT_EQ(engine::readFile(m_home / "bad.json"), "{\n\"audio\" 1}");
}

TEST_F(ProgramTest, TheDriverAnswersEachLineAndKeepsTheProfile) {
    // The two spaces in the text must survive both the command line and the profile, which the
    // second run reads in a new process.
    const ShellResult first =
        run(R"(printf 'set a text two  words\nset n int 5\n' | melorune-driver --profile p 2>log)");
    EXPECT_EQ(first.status, 0);

    const ShellResult second =
        run(R"(printf 'get a\n\nframes x\nget n\nfly\npress nothing\n' | melorune-driver --profile p 2>log)");
    // The driver goes on after a failed line, and its status still tells that one failed.
    EXPECT_EQ(second.status, 1);
    // Six lines give five answers, because the empty one is passed over.
    EXPECT_EQ(second.output, R"({"value":"two  words","ok":true}
{"ok":false,"error":"usage: frames N"}
{"value":5,"ok":true}
{"ok":false,"error":"unknown command \"fly\""}
{"ok":false,"error":"no node named \"nothing\" shows"}
)");
}

TEST_F(ProgramTest, AnInterruptionDuringTheLogoIsAnOrderlyExit) {
    // `wait` reports the game's own status. Death by the signal would give 128 + 15 = 143, so 0
    // shows that the game ended itself.
    EXPECT_EQ(run(startInBackground("store.sqlite") + "kill -TERM $game; wait $game").status, 0);
}

TEST_F(ProgramTest, AnInstalledGameRunsFromItsPrefix) {
    // By then the graphics driver has drawn, and what it keeps looks like a leak once it is unloaded.
    const ShellResult result =
        run("cmake --install \"$(dirname \"$(command -v melorune)\")\" --prefix prefix >/dev/null\n"
            "export PATH=$PWD/prefix/bin:$PATH ASAN_OPTIONS=detect_leaks=0\n" +
            startInBackground("level.csv") +
            "kill -TERM $game; wait $game; echo status $?\n"
            "cd prefix && find . -name '*.desktop' -o -name '*.svg' -o -name CMakeFiles");
    // The status is printed by the script because `find` runs last and would hide it.
    EXPECT_THAT(result.output, HasSubstr("status 0"));
    EXPECT_THAT(result.output, HasSubstr("./share/applications/melorune.desktop"));
    EXPECT_THAT(result.output, HasSubstr("./share/icons/hicolor/scalable/apps/melorune.svg"));
    EXPECT_THAT(result.output, ::testing::Not(HasSubstr("CMakeFiles")));
}

TEST_F(ProgramTest, ACrashLeavesAMinidumpUnderTheVersionCode) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || !defined(__x86_64__)
    GTEST_SKIP() << "a sanitizer takes the crashes itself, and the dump reader is built for x86-64";
#endif
    // The dump's folder is matched by a leading digit, since it is named after the version code.
    const ShellResult result = run(startInBackground("level.csv") + "kill -SEGV $game; wait $game; " +
                                   MELORUNE_STACKWALK " p/ccrash/[0-9]*/*.dmp 2>/dev/null");
    EXPECT_THAT(result.output, HasSubstr("Crash reason:  SIGSEGV"));
    // The signal may strike inside a library, from where the stack cannot always be walked back to us.
    EXPECT_THAT(result.output, ::testing::ContainsRegex("melorune +\\?+ +\\(main\\)"));
}

} // namespace
} // namespace melorune
