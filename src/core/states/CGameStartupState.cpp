/*
 * At launch this sets both volumes, catches up on unlocks and clears the scene, then shows the
 * opening screen or goes home. The order matters: the opening depends on a launch count of 0, so
 * it is decided before SetGameTimes runs. Report comes last because it sends the next-day mark and
 * the install time that noteLaunchDay may just have set.
 */
#include "core/states/CGameStartupState.h"

#include "analytics/KVexloWarper.h"
#include "analytics/records/CPlayerDataArchive.h"
#include "core/CLogic.h"
#include "core/GameClient.h"
#include "core/GameEngine.h"
#include "data/player/CPlayerManger.h"
#include "data/player/CUserData.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/io/Text.h"
#include "services/plugins/CUnlockPlugin.h"
#include "sound/SimpleAudioMixEngine.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace melorune {
namespace {

/// The year, month and day of a key such as "2016.3.5", which compare as dates do.
std::vector<int> dateOf(std::string_view key) {
    // As text, "2016.10.1" would sort before "2016.9.30". As the lists {2016, 10, 1} and {2016, 9,
    // 30} they compare number by number, and 10 is greater than 9.
    std::vector<int> date;
    std::ranges::transform(engine::split(key, '.'), std::back_inserter(date), engine::toInt);
    return date;
}

} // namespace

void CGameStartupState::onEnter() {
    CPlayerManger& player = logic().player();
    engine::audio().setBackgroundMusicVolume(player.mirrors().volume);
    engine::audio().setEffectsVolume(player.mirrors().volume);

    loadRes();
    GameEngine::instance().PopScene();
    if (player.mirrors().launchCount == 0 && !GameClient::isLowEndDevice()) {
        UIManager::instance().Push(eUI::Opening);
    }
    // Asks for the screen itself instead of repeating the test above, so the game goes home
    // whenever the opening is not up, whatever the reason.
    if (!UIManager::instance().GetUI(eUI::Opening)) {
        logic().TouchHome(eUI::HomeTab);
    }
    player.SetGameTimes();
    noteLaunchDay();
    Report();
}

// Catches up on the songs that a level or stars opened just before the game was last closed.
void CGameStartupState::loadRes() {
    plugin<CUnlockPlugin>().onLevelChanged(CUserData::instance().getUserLevel());
    plugin<CUnlockPlugin>().onStarChanged(logic().player().GetTotalStar());
}

void CGameStartupState::noteLaunchDay() {
    CPlayerManger& player = logic().player();
    const std::string lastDay = player.mirrors().firstStartTime;
    const std::string today = GameClient::GetSystemTime();
    // An empty day means that no launch has been noted yet, so this moment is taken as the time of
    // installation.
    if (lastDay.empty()) {
        player.SetInstallTime(static_cast<int>(GameClient::GetGameSecond()));
    }
    // The comparison is strict: a second launch on the same day changes nothing, and neither does
    // a clock that was set back to an earlier day.
    if (lastDay.empty() || dateOf(lastDay) < dateOf(today)) {
        player.SetFirstTime(today);
        player.SetIsNextDay();
    }
}

void CGameStartupState::Report() {
    const CPlayerManger& player = logic().player();
    // True for counts of 0 and 1. The limit differs from the test for 0 in onEnter because
    // SetGameTimes has run in between.
    KVexloWarper::instance().reportTime(player.mirrors().launchCount < 2, player.isNextDay(),
                                        player.mirrors().installTime,
                                        mixStateOf(SimpleAudioMixEngine::getInstance().IsMixing()));
    reportPlayerData(PlayerMoment::StartUp);
}

} // namespace melorune
