/*
 * Passes the engine's life-cycle events on to the game client, the audio and the schedule
 * reporter. Going to the background stops the scenes and the sound before the client notes the
 * time, and coming back lets the client judge how long the game was away.
 */
#include "core/Application.h"

#include "analytics/CScheduleReporter.h"
#include "analytics/KVexloWarper.h"
#include "core/GameClient.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Director.h"
#include "sound/Sound.h"

namespace melorune {

bool GameApplication::onLaunched() {
    engine::director().setDesignSize(engine::kScreenSize, engine::DesignPolicy::FixedWidth);
    GameClient::instance().StartGame();
    CScheduleReporter::instance().init();
    return true;
}

void GameApplication::onEnteredBackground() {
    engine::director().setPaused(true);
    engine::audio().pause();
    GameClient::instance().SleepGame();
    CScheduleReporter::instance().prepareToReport();
}

void GameApplication::onWillEnterForeground() {
    engine::director().setPaused(false);
    engine::audio().resume();
    CScheduleReporter::instance().endReport();
    GameClient::instance().AwakeGame();
}

void GameApplication::onWillTerminate() {
    // The screens go first, while all that they use is still there: closing, they pay what they still owe.
    GameClient::instance().EndGame();
    shutdownSound();
    KVexloWarper::shutdown();
    // Comes last, since a later call of `instance` would make a fresh singleton that this pass no
    // longer deletes.
    CSingletonBase::DeleteAll();
}

} // namespace melorune
