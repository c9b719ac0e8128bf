#pragma once

#include "engine/scene/Label.h"
#include "host/Host.h"
#include "rig/FakeJava.h"
#include "rig/HandClock.h"
#include "rig/TempFolder.h"
#include "ui/eUI.h"

namespace melorune {

/// The real game on the real host, offscreen and on a clock that is stepped by hand. Points are in design
/// units from the bottom left. An action that answers false says why in `error`.
class Driver {
public:
    struct Config {
        /// Empty for a temporary one, which lasts as long as the driver.
        std::filesystem::path profile{};
        /// Searched before the built assets.
        std::filesystem::path assets{};
        Settings settings{};
        std::uint32_t seed = 1;
        /// In Unix seconds; the clock is set at the first start and runs on from there.
        std::int64_t now = kStartTime;
        /// In pixels. Without a window the game starts sooner, but cannot be drawn or captured.
        std::optional<engine::Size> window = engine::kScreenSize;
        engine::AudioOutput audio = engine::AudioOutput::None;
    };

    struct State {
        /// Front first.
        std::vector<eUI> screens;
        /// Of the current run, or of the last one.
        int score = 0;
        int grade = 0;
        int lives = 0;
        int gold = 0;
        int diamonds = 0;
        /// The player's experience level.
        int level = 0;
    };

    struct Text {
        std::string name;
        std::string text;
        engine::Rect box;
    };

    Driver();
    virtual ~Driver();

    // Starting and stopping

    /// A change takes effect at the next start.
    Config& config() { return m_config; }
    std::filesystem::path profile() const;
    /// Adds an asset, such as "res/DB/level.csv", that hides the built one. Not together with
    /// `Config::assets`.
    void writeAsset(const std::string& name, std::string_view contents);

    /// Launches the game, after an orderly exit if it is running. `prepare` runs just before the launch, when
    /// the store is open.
    bool start(const std::function<void()>& prepare = {});
    void stop();
    bool isRunning() const { return m_host != nullptr; }
    /// Whether the game has asked to end; it then takes no more steps.
    bool hasQuit() const;

    /// Records every call into Java, and can answer in the desktop's place.
    FakeJava& java() { return m_java; }
    const std::string& error() const { return m_error; }
    /// Notes the reason for a failure and answers false.
    bool fail(std::string reason);

    // Time

    bool frames(int count);
    bool seconds(double duration);
    /// Each steps until its condition holds, and fails after a minute of game time.
    bool until(eUI screen);
    bool until(const std::function<bool()>& holds, const std::string& what = "the condition");
    /// Until the logo has gone and the first screen is open.
    bool untilStarted();
    /// Goes to the background and comes back that much later.
    bool away(double seconds);

    // Input. Each action is followed by one frame, in which the game sees it.

    bool down(int finger, engine::Vec2 point);
    bool move(int finger, engine::Vec2 point);
    bool up(int finger);
    bool tap(engine::Vec2 point);
    /// Taps the middle of what shows of `find(name)`; whatever lies in front of that gets the touch.
    bool press(std::string_view name);
    bool back();
    /// Random touches, back keys and absences. A game that quits is started again.
    bool monkey(int actions);

    // Short cuts, which first wait for the logo to go

    bool tab(eUI page);
    bool level(int id);
    bool hall(int id);
    /// Shows any screen or card, with sample data.
    bool open(eUI id);

    // Playing, by real touches

    bool play(int tiles);
    bool wrong();

    // Looking

    State state() const;
    bool isOpen(eUI screen) const;
    /// The front-most node of that name that shows on the screen, or null.
    engine::Node* find(std::string_view name) const;
    /// Every text that shows, back to front.
    std::vector<Text> texts() const;
    /// The text of the label `find(name)`; empty when there is none.
    std::string text(std::string_view name) const;
    /// Whether some text that shows holds `part`.
    bool shows(std::string_view part) const;
    /// Draws the frame into a PNG file. Nothing else makes the driver draw.
    bool shot(const std::filesystem::path& file);

private:
    bool step();
    bool actAtRandom();

    Config m_config;
    TempFolder m_folder;
    std::optional<HandClock> m_clock;
    std::optional<engine::Random> m_monkeyDice;
    FakeJava m_java;
    std::unique_ptr<Host> m_host;
    std::string m_error;
};

} // namespace melorune
