/*
 * Moves the player between the startup, home, song and hall states, and takes the lives that a run
 * costs before its state is entered. Beside that flow it holds helpers that screens share: the
 * button tune, level labels, the pacing of prompts, and sharing a screenshot. The pacing lives in
 * the engine's store and so outlasts the object, while the tune's position and the screenshot last
 * only as long as the object does.
 */
#include "core/CLogic.h"

#include "battle/CBattleSettlement.h"
#include "battle/model/BattleField.h"
#include "core/Deployment.h"
#include "core/GameClient.h"
#include "core/GameEngine.h"
#include "core/states/CGameHomeState.h"
#include "core/states/CGameStartupState.h"
#include "core/states/GameStateController.h"
#include "core/states/RunStates.h"
#include "data/levels/CLevelManager.h"
#include "data/player/CPlayerManger.h"
#include "data/player/CUserData.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/io/Log.h"
#include "engine/io/Store.h"
#include "engine/io/Text.h"
#include "engine/scene/Director.h"
#include "platform/CCloudData.h"
#include "platform/NativeUtils.h"
#include "services/plugins/CEconomyPlugin.h"
#include "services/plugins/CEnergyPlugin.h"
#include "services/plugins/CExpPlugin.h"
#include "services/plugins/CPluginManager.h"
#include "services/plugins/CUnlockPlugin.h"
#include "services/plugins/CWorldRankPlugin.h"
#include "ui/UIManager.h"

#include <array>

namespace melorune {
namespace {

// The button tune
constexpr std::array soundEffects{"c2", "c2", "g2", "g2", "a2", "a2", "g2",
                                  "f2", "f2", "e2", "e2", "d2", "d2", "c2"};
constexpr float kButtonNoteSeconds = 0.7f;

struct Numeral {
    int value;
    std::string_view symbol;
};

// From large to small, with the subtractive pairs in their places: `getRome` takes the first value
// that fits, so another order would give wrong numerals.
constexpr auto kNumerals = std::to_array<Numeral>({{1000, "M"},
                                                   {900, "CM"},
                                                   {500, "D"},
                                                   {400, "CD"},
                                                   {100, "C"},
                                                   {90, "XC"},
                                                   {50, "L"},
                                                   {40, "XL"},
                                                   {10, "X"},
                                                   {9, "IX"},
                                                   {5, "V"},
                                                   {4, "IV"},
                                                   {1, "I"}});

constexpr int kPaidSongsOfAKind = 99;

constexpr std::int64_t kFeedbackPauseSeconds = 432'000;
constexpr int kCallsPerFeedback = 10;
constexpr std::int64_t kSharePanelWindowSeconds = 86'400;

/// The stored state of a prompt that is paced by time and by count.
struct Pacing {
    std::string_view timeKey;
    std::string_view counterKey;

    // The time is stored as text, and a key that was never written reads as 0, which the callers
    // treat as long ago or as unset.
    std::int64_t time() const { return engine::toInt64(engine::store().getString(timeKey, "0")); }
    int counter() const { return engine::store().getInt(counterKey); }
    void setTime(std::int64_t time) const { engine::store().setString(timeKey, std::to_string(time)); }
    void setCounter(int counter) const { engine::store().setInt(counterKey, counter); }

    void restart(std::int64_t now) const {
        setTime(now);
        setCounter(0);
    }
};

constexpr Pacing kFeedback{"lastFeedbackTime", "feedbackCounter"};
constexpr Pacing kSharePanel{"lastSharePanelTime", "sharePanelCounter"};

// The screens of the old state are cleared before the next state is handed over.
void changeState(std::unique_ptr<GameState> next) {
    UIManager::instance().ClearUIStack();
    GameStateController::shared().changeState(std::move(next));
}

} // namespace

CLogic& logic() {
    return *GameClient::instance().logic();
}

CLogic::CLogic()
    : m_player(std::make_unique<CPlayerManger>()), m_settlement(std::make_unique<CBattleSettlement>()) {}

// Defined here because the header only declares the classes of the two owned objects, and deleting
// them needs their full types.
CLogic::~CLogic() = default;

void CLogic::UpdateLogic(float dt) {
    CPluginManager::instance().UpdataPlugin(dt);
}

void CLogic::AwakeLogic() {
    CPluginManager::instance().awake();
}

void CLogic::TouchStartup() {
    changeState(std::make_unique<CGameStartupState>());
}

void CLogic::TouchHome(eUI tab) {
    playSilence();
    changeState(std::make_unique<CGameHomeState>(tab));
}

void CLogic::TouchLevel(int level) {
    // Nothing is touched before the run is paid for, so a refused start leaves the settlement and
    // the running song's clock as they were.
    if (payForRun(level, kSongLives)) {
        m_settlement->SetArena(false);
        m_songStartMillisecond = GameClient::GetGameMillisecond();
        changeState(std::make_unique<CGameBattleState>(level));
    }
}

void CLogic::TouchArena(int hall) {
    if (payForRun(hall, kHallLives)) {
        m_settlement->SetArena(true);
        changeState(std::make_unique<CGameArenaState>(hall));
        plugin<CWorldRankPlugin>().httpReportBegin(hall);
        CUserData::instance().setHallEnter(hall, true);
    }
}

bool CLogic::payForRun(int level, int lives) {
    // Two fingers on two play buttons would pay twice for the one run that is then played.
    if (GameStateController::shared().isChanging()) {
        return false;
    }
    // Checked before the lives are taken, so that a level that cannot be played costs nothing.
    if (!BattleField::isPlayable(level)) {
        engine::log::warning("level ", level, " is unknown or has no playable music");
        return false;
    }
    if (!plugin<CEnergyPlugin>().decreaseEnergy(lives)) {
        CUserData::instance().setClickLifeSelf(false);
        UIManager::instance().Push(eUI::StoreLife);
        return false;
    }
    return true;
}

void CLogic::payPendingLevelGold() {
    // The flag is cleared as it is read, so a second call pays nothing.
    if (std::exchange(levelUpPending, false)) {
        plugin<CEconomyPlugin>().GainGold(plugin<CExpPlugin>().describeLevelUp().rewardGold);
    }
}

void CLogic::TouchPause(bool arena) {
    if (GameStateController::shared().current()) {
        RunLoadingState::onPause(arena);
    }
}

CLevelRecord* CLogic::GetLevelRecord(int level) const {
    return m_player->GetLevelRecord(level);
}

int CLogic::GetCurLevel() const {
    return CLevelManager::instance().currentLevel();
}

std::int64_t CLogic::GetBattleTime() const {
    return GameClient::GetGameMillisecond() - m_songStartMillisecond;
}

void CLogic::playSilence() {
    engine::audio().playBackgroundMusic("res/music/empty.mp3", true);
}

// Steps through the tune and starts over after its 14 notes. The main layer's timer cuts each note
// off after 0.7 seconds; without a main layer the note simply plays out.
void CLogic::playBtnEffect() {
    const auto note =
        engine::audio().playEffect(engine::format("res/music/%s.mp3", soundEffects[m_nextButtonNote]));
    m_nextButtonNote = (m_nextButtonNote + 1) % soundEffects.size();
    if (engine::Node* const mainLayer = GameEngine::instance().GetMainLayer()) {
        mainLayer->after(kButtonNoteSeconds, [note] { engine::audio().stopEffect(note); });
    }
}

// Takes the largest value that still fits until nothing is left: 94 gives XC for 90, then IV for
// 4. Zero and negative numbers give an empty string.
std::string CLogic::getRome(int number) {
    std::string numeral;
    for (const auto& [value, symbol] : kNumerals) {
        for (; number >= value; number -= value) {
            numeral += symbol;
        }
    }
    return numeral;
}

std::string CLogic::songId2Str(int id) {
    if (id >= kFirstDiamondSongId && id < kFirstDiamondSongId + kPaidSongsOfAKind) {
        return getRome(id - kFirstDiamondSongId + 1);
    }
    if (id >= kFirstGoldSongId && id < kFirstGoldSongId + kPaidSongsOfAKind) {
        return getRome(id - kFirstGoldSongId + 1 + plugin<CUnlockPlugin>().GetDiamondLevelCount());
    }
    return std::to_string(id);
}

// Calls are counted only once five days have passed since the last prompt. Nine of them raise the
// counter to 9, and the tenth shows the prompt and restarts both time and count. A forced prompt
// restarts them too, so it also puts off the next unforced one.
void CLogic::showFeedback(bool force) {
    const std::int64_t now = GameClient::GetGameSecond();
    const std::int64_t last = kFeedback.time();
    const bool pauseOver = last < now - kFeedbackPauseSeconds;
    if (force || (pauseOver && kFeedback.counter() >= kCallsPerFeedback - 1)) {
        kFeedback.restart(now);
        NativeUtils::showFeedback(force);
    } else if (pauseOver) {
        kFeedback.setCounter(kFeedback.counter() + 1);
    } else if (now < last) {
        // The stored time lies in the future, as when the device's clock was set back. Moving it
        // to now keeps the wait from growing beyond five days.
        kFeedback.setTime(now);
    }
}

bool CLogic::showSharePanel() {
    const std::int64_t now = GameClient::GetGameSecond();
    // A time of 0 means that none was stored. A future time would hold the window open until the
    // clock caught up with it, so both become now.
    if (kSharePanel.time() == 0 || kSharePanel.time() > now) {
        kSharePanel.setTime(now);
    }
    const int counter = kSharePanel.counter();
    // Each call within the window counts, even a refused one. With a limit of 3 and a counter that
    // starts at 0, the calls see 0, 1 and 2 and are allowed, and the next sees 3 and is not.
    if (kSharePanel.time() >= now - kSharePanelWindowSeconds) {
        kSharePanel.setCounter(counter + 1);
    } else {
        kSharePanel.restart(now);
    }
    return counter < CCloudData::instance().getShowShareCount();
}

void CLogic::showEmailAward() {
    NativeUtils::sendEmail(
        deployment().awardMailbox, "Hah hah, I am No.1, surprise ,surprise, surprise",
        "*** Please fill in the following information and Email to us, so that we can contact you! ***\n"
        " Your name:\n"
        " Your country:\n"
        " Which competition:\n"
        " Best score:\n");
}

void CLogic::showInviteFriends() {
    NativeUtils::ShowFriends();
}

// The title and text are kept in members because the capture reports back through a callback,
// which reads them there. A further call before that replaces them.
void CLogic::SocialShare(std::string title, std::string text) {
    m_shareTitle = std::move(title);
    m_shareText = std::move(text);
    if (m_screenshotTaken) {
        _onSocialShare(true, m_screenshotFile);
        return;
    }
    // The callback looks the logic up when it runs and does not hold `this`, which
    // `GameClient::restateManager` may have deleted by then.
    engine::director().captureScreen(
        engine::format("screenShot_%ld.png", static_cast<long>(GameClient::GetGameSecond())),
        [](bool captured, const std::string& path) { logic()._onSocialShare(captured, path); });
}

void CLogic::_onSocialShare(bool captured, const std::string& path) {
    // A failed capture shares nothing and leaves the flag unset, so the next share tries a new
    // capture.
    if (captured) {
        m_screenshotTaken = true;
        m_screenshotFile = path;
        NativeUtils::socialShare(m_shareText, m_shareTitle, path);
    }
}

} // namespace melorune
