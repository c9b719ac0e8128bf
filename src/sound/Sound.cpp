#include "sound/Sound.h"

#include "sound/CMusicManager.h"
#include "sound/PlayerThread.h"
#include "sound/SimpleAudioMixEngine.h"

namespace melorune {

void shutdownSound() {
    // The preloader goes first, because it starts one of the mixer's threads.
    if (CMusicManager* const manager = CMusicManager::existing()) {
        manager->stopPreloading();
    }
    if (SimpleAudioMixEngine* const mixer = SimpleAudioMixEngine::existing()) {
        mixer->stop();
    }
    PlayerThread::instance().stop();
}

} // namespace melorune
