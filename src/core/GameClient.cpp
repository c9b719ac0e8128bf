/*
 * Starts, drives and ends the game. `StartGame` sets up the engine, data and network and then
 * shows the first scene; the game logic does not exist until `startLogic` runs, so code here tests
 * for it. From then on a frame callback updates the logic and the network. Sleeping notes the
 * time, and waking compares it with the present to decide how much to refresh.
 */
#include "core/GameClient.h"

#include "battle/CBattleSettlement.h"
#include "battle/model/BattleField.h"
#include "core/CLogic.h"
#include "core/GameEngine.h"
#include "core/KMemWatcher.h"
#include "core/Sonvara.h"
#include "core/Xtime.h"
#include "data/CDataManager.h"
#include "data/player/CUserData.h"
#include "engine/io/Files.h"
#include "engine/scene/Scheduler.h"
#include "services/online/CGameNet.h"
#include "services/plugins/CExpPlugin.h"
#include "services/plugins/Diamond_SouceFrom.h"
#include "sound/CMusicManager.h"
#include "sound/SimpleAudioMixEngine.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"

#include <array>

namespace melorune {
namespace {

constexpr auto kSearchPaths = std::to_array<std::string_view>(
    {"res", "res/UI/UIMaster", "res/UI/UISubmit", "res/UI/UIBattleMaster", "res/Animation",
     "res/UI/UIStartPage", "res/UI/UIPause", "res/kvexlo/", "res/UI/UIResult", "res/UI/UIHome",
     "res/UI/UIStore", "res/UI/UILevelUp", "res/UI", "res/UI/UIPlist", "res/UI/UIOpenning",
     "res/UI/UIHome/Item", "res/UI/UITransition"});

// How long the game must have been away before a run stops, and before coming back counts as a launch.
constexpr std::int64_t kInterruptionMilliseconds = 500;
constexpr std::int64_t kAbsenceMilliseconds = 60'000;

// One gibibyte, counted in kilobytes.
constexpr int kLowEndMemoryKilobytes = 1024 * 1024;

} // namespace

GameClient::GameClient() = default;

GameClient::~GameClient() = default;

void GameClient::StartGame() {
    initEngine();
    initDB();
    initNet();
    initLogic();
}

void GameClient::EndGame() {
    // Stops the frame callback first, so that no update reaches the logic during the shutdown.
    m_tick.cancel();
    if (m_logic) {
        // Settling can raise the player's level, so it comes before the announcement by the
        // experience plugin, and both come before the engine ends.
        m_logic->settlement().settleBeforeExit();
        plugin<CExpPlugin>().announceBeforeExit();
    }
    GameEngine::instance().endEngine();
}

void GameClient::initEngine() {
    GameEngine::instance().RunEngine();
}

void GameClient::initDB() {
    for (const std::string_view path : kSearchPaths) {
        engine::files().addSearchPath(path);
    }
    CDataManager::instance().registerTables();
    CMusicManager::instance();
}

void GameClient::initNet() {
    m_net = std::make_unique<CGameNet>();
}

void GameClient::initLogic() {
    GameEngine::instance().PopScene();
    GameEngine::instance().RunScene(engine::make<Sonvara>());
}

void GameClient::startLogic() {
    m_tick = engine::scheduler().everyFrame([this](float dt) { update(dt); });
    initManager();
    m_started = true;
    CUserData::instance().setClickCoin(false);
    CUserData::instance().setClickDiamond(static_cast<int>(Diamond_SouceFrom::DiamondButton));
}

void GameClient::initManager() {
    m_logic = std::make_unique<CLogic>();
}

void GameClient::endManager() {
    m_logic.reset();
}

// The old logic is gone before the new one is made, so references taken from it earlier, such as
// its player or settlement, must not be used afterwards.
void GameClient::restateManager() {
    endManager();
    initManager();
}

void GameClient::update(float dt) {
    if (m_logic) {
        m_logic->UpdateLogic(dt);
    }
    if (m_net) {
        m_net->Update(dt);
    }
}

void GameClient::SleepGame() {
    SimpleAudioMixEngine::getInstance().Pause();
    m_sleepMillisecond = GetGameMillisecond();
}

void GameClient::AwakeGame() {
    SimpleAudioMixEngine::getInstance().Resume();

    const std::int64_t away = GetGameMillisecond() - m_sleepMillisecond;
    // The steps add up with the time away: after 0.3 seconds only the sound resumes, after 5
    // seconds a run is interrupted as well, and after 90 seconds the logic and the network are
    // also woken.
    if (away >= kInterruptionMilliseconds) {
        BattleField::getInstance().interrupt();
        if (UIBase* const album = UIManager::instance().GetUI(eUI::ShareAlbum)) {
            album->onWillEnterForeground();
        }
    }
    if (away >= kAbsenceMilliseconds) {
        if (m_logic) {
            m_logic->AwakeLogic();
        }
        if (m_net) {
            m_net->AwakeNet();
        }
    }
}

std::int64_t GameClient::GetGameSecond() {
    return Xtime::GetGameSecond();
}

std::int64_t GameClient::GetGameMillisecond() {
    return Xtime::GetGameMillisecond();
}

std::tm GameClient::GetGameTime() {
    return Xtime::GetGameTime();
}

std::tm GameClient::GetGameTime(std::int64_t unixSeconds) {
    return Xtime::GetGameTime(unixSeconds);
}

std::string GameClient::GetSystemTime() {
    return Xtime::GetSystemTime(".");
}

bool GameClient::isLowEndDevice() {
    static std::atomic<int> totalMemory = 0;
    // Zero stands for not yet read, so the memory is asked for once and then remembered. If the
    // answer itself is 0, it is asked for again on the next call and the device counts as low-end.
    if (totalMemory == 0) {
        totalMemory = KMemWatcher::getTotalMem();
    }
    return totalMemory <= kLowEndMemoryKilobytes;
}

} // namespace melorune
