#include "driver/Driver.h"

#include "battle/CBattleSettlement.h"
#include "core/CLogic.h"
#include "core/GameClient.h"
#include "data/player/CUserData.h"
#include "driver/PerfectPlayer.h"
#include "driver/SampleScreens.h"
#include "engine/input/Input.h"
#include "rig/Sandbox.h"
#include "services/plugins/CEnergyPlugin.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <cmath>

namespace melorune {
namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

// The wait is measured in frames, so it is a minute of game time and not of real time.
constexpr int kPatienceFrames = 60 * kFramesPerSecond;
constexpr const char* kWrittenAssets = "assets";

/// Frames pass far faster than a server answers, so each gives the requests under way a little real time.
constexpr std::chrono::milliseconds kRequestTimePerFrame{5};

/// A node that is drawn, and the part of the screen that its ancestors leave it.
struct Showing {
    Node* node;
    Rect room;
};

/// Gathers them back to front.
void gather(Node& node, Rect room, std::vector<Showing>& found) {
    // An invisible node hides its whole subtree. One that is merely transparent or out of its room
    // is left out itself, but its children are still looked at.
    if (!node.visible()) {
        return;
    }
    const Rect box = node.worldBox();
    // The centre is tested as well, so that a node with an empty box can still count as showing.
    if (node.opacityInTree() > 0 && (room.intersects(box) || room.contains(box.center()))) {
        found.push_back({&node, room});
    }
    for (Node* const child : node.children()) {
        // Only a clipping node narrows the room for its children. They follow their parent in the
        // list, as they are drawn over it.
        gather(*child, node.clipping() ? room.intersection(box) : room, found);
    }
}

std::vector<Showing> allShowing() {
    std::vector<Showing> found;
    gather(engine::director().root(), Rect::of(engine::director().visibleSize()), found);
    return found;
}

std::optional<Showing> frontMost(std::string_view name) {
    std::optional<Showing> front;
    for (const Showing& showing : allShowing()) {
        if (showing.node->name() == name) {
            // Later entries lie further in front, so the last match is kept.
            front = showing;
        }
    }
    return front;
}

} // namespace

Driver::Driver() = default;

Driver::~Driver() {
    stop();
}

std::filesystem::path Driver::profile() const {
    return m_config.profile.empty() ? m_folder / "profile" : m_config.profile;
}

// The folder is read only if the configuration names no assets of its own.
void Driver::writeAsset(const std::string& name, std::string_view contents) {
    engine::writeFile(m_folder / kWrittenAssets / name, contents);
}

bool Driver::start(const std::function<void()>& prepare) {
    stop();
    // Clock and dice are made once and outlive a restart, so time goes on and the monkey does not
    // repeat its first acts.
    if (!m_clock) {
        m_clock.emplace(m_config.now);
        m_monkeyDice.emplace(m_config.seed);
    }
    Host::Config host{
        .profile = profile(),
        .assets = builtAssets(),
        .extraAssets = m_config.assets.empty() ? m_folder / kWrittenAssets : m_config.assets,
        .settings = m_config.settings,
        .audio = m_config.audio,
        .seed = m_config.seed,
    };
    if (m_config.window) {
        host.window = {.size = *m_config.window, .offscreen = true};
    }
    m_host = Host::open(host, m_error);
    if (!m_host) {
        return false;
    }
    m_java.standBefore(&JavaBridge::current());
    if (prepare) {
        // The host is open but the game not yet launched, so this can still set up what the launch
        // will read.
        prepare();
    }
    return m_host->launch() || fail("the game could not be started");
}

void Driver::stop() {
    m_host.reset();
    m_java.standBefore(nullptr);
}

bool Driver::hasQuit() const {
    return isRunning() && engine::director().quitRequested();
}

// Always returns false, so that a caller can report and return in one expression.
bool Driver::fail(std::string reason) {
    m_error = std::move(reason);
    return false;
}

bool Driver::step() {
    if (!isRunning() || hasQuit()) {
        return fail("the game is not running");
    }
    // Waiting comes before the tick, so an answer that arrives in this time can be handled in the
    // coming frame.
    engine::http().waitUntilIdle(kRequestTimePerFrame);
    m_clock->tick();
    m_host->step();
    // The restart keeps the profile and the clock but runs no prepare function.
    return !m_host->restartRequested() || start();
}

bool Driver::frames(int count) {
    // A quit after the first frame ends the run early and still counts as success. If the game had
    // quit before, the first step fails.
    for (int frame = 0; frame < count && !(frame > 0 && hasQuit()); ++frame) {
        if (!step()) {
            return false;
        }
    }
    return true;
}

bool Driver::seconds(double duration) {
    return frames(static_cast<int>(std::lround(duration * kFramesPerSecond)));
}

bool Driver::until(eUI screen) {
    return until([this, screen] { return isOpen(screen); },
                 "screen " + std::to_string(static_cast<int>(screen)));
}

bool Driver::until(const std::function<bool()>& holds, const std::string& what) {
    // The condition is checked before each step, so one that already holds costs no frame.
    for (int frame = 0; !holds(); ++frame) {
        if (frame == kPatienceFrames) {
            return fail("waited a minute in vain for " + what);
        }
        if (!step()) {
            return false;
        }
    }
    return true;
}

bool Driver::untilStarted() {
    return until([this] { return !state().screens.empty(); }, "the first screen");
}

// Needs a running game, since the host is used without a check. One frame runs in the background
// after the time has jumped, and the step at the end is the first one back in front.
bool Driver::away(double seconds) {
    engine::director().enterBackground();
    engine::clock::advance(
        std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds)));
    m_host->step();
    engine::director().enterForeground();
    return step();
}

// Each touch is followed by a frame, so the game sees it before the next one comes.
bool Driver::down(int finger, Vec2 point) {
    engine::input().touchDown(finger, point);
    return step();
}

bool Driver::move(int finger, Vec2 point) {
    engine::input().touchMove(finger, point);
    return step();
}

bool Driver::up(int finger) {
    engine::input().touchUp(finger);
    return step();
}

bool Driver::tap(Vec2 point) {
    // A finger of its own, so that those which a test holds stay down.
    constexpr int kTapFinger = 100;
    // If the touch alone made the game quit, there is nothing left to lift the finger from, and
    // the tap has succeeded.
    return down(kTapFinger, point) && (hasQuit() || up(kTapFinger));
}

bool Driver::press(std::string_view name) {
    const std::optional<Showing> target = frontMost(name);
    if (!target) {
        return fail("no node named \"" + std::string(name) + "\" shows");
    }
    const Rect box = target->node->worldBox();
    // Taps the middle of the visible part: a box from 0 to 100 in a room that ends at 40 is hit at
    // 20. An empty box is used as it is, since an intersection could lose its position. The touch
    // goes to a point, so a node in front may take it.
    return tap((box.empty() ? box : box.intersection(target->room)).center());
}

bool Driver::back() {
    engine::input().releaseKey(engine::Key::Back);
    return step();
}

// A game that has quit is started again in the same profile, and the act that ended it still
// counts.
bool Driver::monkey(int actions) {
    for (int action = 0; action < actions; ++action) {
        // An action fails only when the game has quit, which a monkey is free to make it do.
        if ((!actAtRandom() || hasQuit()) && !start()) {
            return false;
        }
    }
    return true;
}

bool Driver::actAtRandom() {
    constexpr int kLongestPauseFrames = 20;
    // The longest absence is 25 hours, so the game also meets a change of date.
    constexpr std::array kAbsenceSeconds{0.2, 2.0, 70.0, 90'000.0};
    constexpr int kAbsencePercent = 2;
    constexpr int kBackPercent = 6;
    constexpr int kDragPercent = 12;
    constexpr int kTwoFingerPercent = 5;

    engine::Random& dice = *m_monkeyDice;
    const engine::Size screen = engine::director().visibleSize();
    // Braces fix the order of the two rolls, so a seed gives the same points with any compiler.
    const auto anywhere = [&] { return Vec2{dice.real(0, screen.width), dice.real(0, screen.height)}; };
    const auto pause = [&] { return frames(dice.below(kLongestPauseFrames)); };

    // Each kind of act has its slice of one roll out of a hundred; the rest are taps.
    int roll = dice.below(100);
    const auto lands = [&roll](int percent) {
        // Each call takes its share off the roll, and the first to bring it below zero wins. A
        // roll of 7 becomes 5 after the absences and -1 at the back key. Rolls from 25 up are left
        // for taps.
        roll -= percent;
        return roll < 0;
    };
    if (lands(kAbsencePercent)) {
        return away(kAbsenceSeconds[dice.below(kAbsenceSeconds.size())]);
    }
    if (lands(kBackPercent)) {
        return back() && pause();
    }
    if (lands(kDragPercent)) {
        return down(0, anywhere()) && move(0, anywhere()) && pause() && move(0, anywhere()) && up(0);
    }
    if (lands(kTwoFingerPercent)) {
        return down(0, anywhere()) && down(1, anywhere()) && pause() && up(0) && up(1);
    }
    return tap(anywhere()) && pause();
}

bool Driver::tab(eUI page) {
    // Checked before the wait, so a wrong id fails at once and lets no frame pass.
    if (categoryOf(page) != UICategory::Tab) {
        return fail("that is no tab page");
    }
    if (!untilStarted()) {
        return false;
    }
    logic().TouchHome(page);
    return step();
}

bool Driver::level(int id) {
    if (!untilStarted()) {
        return false;
    }
    logic().TouchLevel(id);
    return step();
}

bool Driver::hall(int id) {
    if (!untilStarted()) {
        return false;
    }
    logic().TouchArena(id);
    return step();
}

bool Driver::open(eUI id) {
    return untilStarted() && openSample(*this, id) && step();
}

bool Driver::play(int tiles) {
    return PerfectPlayer(*this).play(tiles);
}

bool Driver::wrong() {
    return PerfectPlayer(*this).tapWrong();
}

Driver::State Driver::state() const {
    // Until the logo has gone, the loader thread may be at work on the game's data.
    const GameClient* const client = GameClient::existing();
    if (client == nullptr || client->logic() == nullptr) {
        // The empty list of screens tells untilStarted to go on waiting.
        return {};
    }
    CUserData& user = CUserData::instance();
    return {
        .screens = UIManager::instance().stack(),
        .score = logic().settlement().score(),
        .grade = logic().settlement().grade(),
        .lives = plugin<CEnergyPlugin>().lives(),
        .gold = user.GetCurCoin(),
        .diamonds = user.GetDiamond(),
        .level = user.getUserLevel(),
    };
}

bool Driver::isOpen(eUI screen) const {
    // The manager may not exist yet, in which case no screen is open.
    const UIManager* const screens = UIManager::existing();
    return screens != nullptr && screens->GetUI(screen) != nullptr;
}

// The node belongs to the scene, so the pointer should not be kept beyond the next step.
Node* Driver::find(std::string_view name) const {
    const std::optional<Showing> found = frontMost(name);
    return found ? found->node : nullptr;
}

std::vector<Driver::Text> Driver::texts() const {
    std::vector<Text> found;
    for (const Showing& showing : allShowing()) {
        const auto* const label = dynamic_cast<const engine::Label*>(showing.node);
        if (label != nullptr && !label->text().empty()) {
            // The transform takes the text's box from the label's own coordinates to those of the
            // world.
            found.push_back({label->name(), label->text(), label->worldTransform().apply(label->textBox())});
        }
    }
    return found;
}

std::string Driver::text(std::string_view name) const {
    // Looks only at the frontmost node of that name. If it is missing or no label, the result is
    // empty, just as for a label without text.
    const auto* const label = dynamic_cast<const engine::Label*>(find(name));
    return label != nullptr ? label->text() : std::string();
}

bool Driver::shows(std::string_view part) const {
    // The part must lie within one label; text spread over two is not found.
    return std::ranges::any_of(
        texts(), [part](const Text& shown) { return shown.text.find(part) != std::string::npos; });
}

bool Driver::shot(const std::filesystem::path& file) {
    // A relative name is resolved here against the working directory of the process.
    return engine::director().saveScreenshot(std::filesystem::absolute(file)) ||
           fail(file.string() + " could not be written");
}

} // namespace melorune
