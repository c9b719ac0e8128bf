/*
 * Runs the battle scene: it builds the views over the field, steps the game time and handles
 * death, interruption and revival. While the run is going, each frame adds a fixed step, lets the
 * commands change the model at the new time and then has the views draw it. In other states the
 * time stands still and start labels show where to tap. Death or the finish cancels the frame
 * timer; kKeepGame revives the run and starts the timer again, while kExitGame settles the battle.
 */
#include "battle/views/BattleMainLayer.h"

#include "battle/CBattleSettlement.h"
#include "battle/Sounds.h"
#include "battle/commands/Alignment.h"
#include "battle/commands/ScrollCmds.h"
#include "battle/model/BattleField.h"
#include "battle/views/BattleBackground.h"
#include "battle/views/BattleCloudLayer.h"
#include "battle/views/BattleTableLayer.h"
#include "core/CLogic.h"
#include "core/Notifications.h"
#include "core/Xtime.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Fill.h"
#include "engine/scene/Label.h"
#include "engine/scene/NotificationCenter.h"
#include "sound/KMusicPlayer.h"
#include "ui/text/LanguageManage.h"

namespace melorune {
namespace {

/// A slow frame slows the song; it never skips rows.
constexpr float kStepSeconds = 1.0f / 60;
constexpr std::string_view kUpdateTimer = "update";

constexpr float kGridLineWidth = 2;
constexpr engine::Color kGridColor = engine::kWhite.withAlpha(200);

constexpr float kStartFontSize = 80;
/// A long tile is pressed at its head, so its label stands just above its lower edge.
constexpr float kStartAboveLongEdge = 10;
constexpr engine::Color kStartOnGold = engine::Color::hex(0x14161F);

constexpr std::string_view kCountDownName = "countDown";
constexpr float kCountDownFontSize = 320;
constexpr engine::Color kCountDownColor = engine::Color::hex(0xE5536B);

constexpr std::string_view kTouchLogFolder = "touchLogs/";
constexpr const char* kTouchLogName = "%m_%d_%H_%M_%S.log";
// The pattern yields 18 characters, such as 01_02_03_04_05.log, so the name and its terminator
// fit.
constexpr std::size_t kTouchLogNameSize = 32;

} // namespace

BattleMainLayer::BattleMainLayer() {
    m_background = add<BattleBackground>();
    addGrid();
    m_table = add<BattleTableLayer>();
    m_startLabels = add<engine::Node>();
    // The cast gives null when the run has no cloud registered; m_cloud then stays null and
    // update() passes over it.
    if (const auto* const cloud = dynamic_cast<CloudNode*>(field().getNode(BattleField::kCloudNode))) {
        m_cloud = add<BattleCloudLayer>(*cloud);
        schedule<MoveCloudCmd>(m_gameTime);
    }

    for (const char* note : kDeathChord) {
        engine::audio().preloadEffect(note);
    }
    if (!field().generator().isLooping()) {
        engine::audio().preloadBackgroundMusic(kBonusMusic);
    }
    // The table makes and places its row views here, and showStart() reads the label positions
    // from them, so this comes first.
    m_table->updateDisplay(m_gameTime);
    showStart();
    startUpdating();
}

void BattleMainLayer::addGrid() {
    for (int line = 0; line <= kColumns; ++line) {
        auto* const rule =
            add<engine::Fill>(kGridColor, engine::Size{kGridLineWidth, cellSize().height * kVisibleRows});
        rule->setAnchor({0.5f, 0});
        rule->setX(static_cast<float>(line) * cellSize().width);
    }
}

void BattleMainLayer::onEnter() {
    auto& centre = engine::notifications();
    m_answers.push_back(centre.observe(notification::kKeepGame, [this] { observerKeepGame(); }));
    m_answers.push_back(centre.observe(notification::kExitGame, [] { observerExitGame(); }));
}

// Drops the subscriptions, whose callbacks hold `this`, when the scene leaves; onEnter makes them
// anew.
void BattleMainLayer::onExit() {
    m_answers.clear();
}

void BattleMainLayer::startUpdating() {
    // The real frame duration is ignored, as update() adds kStepSeconds instead.
    everyFrame([this](float) { update(); }, kUpdateTimer);
}

void BattleMainLayer::update() {
    if (field().isDead() || field().state() == RunState::Finished) {
        // Without the timer this branch runs once for each death or finish, and no redraw disturbs
        // the animation of the dead board.
        cancelTimer(kUpdateTimer);
        m_background->freeze();
        field().isDead() ? m_table->displayDead() : BattleTableLayer::jumpOut();
        return;
    }
    if (field().state() == RunState::Running) {
        m_gameTime += kStepSeconds;
    } else if (field().state() == RunState::Interrupted) {
        // Aligning once and moving on to Aligned keeps the next frame from aligning again. The
        // time then waits until the state becomes Running.
        TimeAlignment();
        field().setState(RunState::Aligned);
    }
    m_startLabels->setVisible(field().state() != RunState::Running);

    // Commands run before the views are drawn, so the views show the model as it stands at this
    // frame's time.
    CmdManager::getInstance().update(m_gameTime);
    m_table->updateDisplay(m_gameTime);
    if (m_cloud) {
        m_cloud->updateDisplay(m_gameTime);
    }
    field().player().UpdateTime(kStepSeconds);
    m_background->updateDisplay(m_gameTime);
}

// The field is revived before the timer starts, or update() would find it dead again. Stopping the
// table's actions ends the slide and the delayed revival offer left by displayDead().
void BattleMainLayer::observerKeepGame() {
    field().revive();
    m_table->stopAllActions();
    TimeAlignment();
    logic().settlement().resume();
    startUpdating();
}

void BattleMainLayer::observerExitGame() {
    logic().settlement().battleOver();
}

// The table is redrawn between the two steps because the labels take their places from views laid
// out at the aligned time.
void BattleMainLayer::TimeAlignment() {
    m_gameTime = alignBoard(m_gameTime);
    m_table->updateDisplay(m_gameTime);
    showStart();
}

void BattleMainLayer::clearStart() {
    m_startLabels->removeAllChildren();
}

void BattleMainLayer::showStart() {
    clearStart();
    const engine::Size cell = cellSize();
    const std::string text = LanguageManage::getInstance().getlanguageData("game_start");
    for (const auto& [corner, type] : m_table->getPosTypeData()) {
        auto* const label =
            m_startLabels->add<engine::Label>(text, kBoardFont, kStartFontSize * boardScale());
        label->setName("start");
        // Shrinks a translation that is wider than a column, but never enlarges a short one.
        label->setScale(std::min(widestBoardLabel() / label->width(), 1.0f));
        engine::Vec2 place = cell.center();
        // A big row gives a single corner, that of column 1 counted from 0. One more column width
        // puts the label on the line between columns 1 and 2.
        if (type == RowType::Big) {
            place.x = cell.width;
        } else if (type == RowType::Long || type == RowType::Accompany) {
            place.y = label->height() / 2 + kStartAboveLongEdge;
        }
        if (type == RowType::Rest) {
            label->setColor(kStartOnGold);
        }
        label->setPosition(corner + place);
    }
}

void BattleMainLayer::countDown() {
    namespace act = engine::act;
    // A countdown still on screen is removed first, so that two don't run side by side.
    removeChild(childByName(kCountDownName));
    auto* const label = add<engine::Label>("", kBoardFont, kCountDownFontSize);
    label->setName(std::string(kCountDownName));
    label->setColor(kCountDownColor);
    label->setPosition(engine::director().visibleSize().center());

    std::vector<engine::Action> steps;
    for (const char* text : {"3", "2", "1", "Go"}) {
        // Each text starts opaque again because the fade before it left the label transparent.
        // With one second for each of the four texts, the run starts after four seconds.
        steps.push_back(act::call([label, text] {
            label->setText(text);
            label->setOpacity(engine::kOpaque);
        }));
        steps.push_back(act::fadeOut(1));
    }
    steps.push_back(act::call([] { field().setState(RunState::Running); }));
    steps.push_back(act::removeSelf());
    label->run(act::sequence(std::move(steps)));
}

void BattleMainLayer::saveTouchLog() {
    const std::tm now = Xtime::GetGameTime();
    std::array<char, kTouchLogNameSize> name{};
    std::strftime(name.data(), name.size(), kTouchLogName, &now);
    engine::files().write(std::string(kTouchLogFolder) + name.data(), field().touchLog());
}

} // namespace melorune
