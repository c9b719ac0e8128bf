/*
 * Passes sound requests to the mixer engine, which is created only when the app has an asset
 * manager. Without an engine, requests answer false, settings answer neutral defaults and commands
 * do nothing, so callers need no check of their own. The engine is made and initialised in the
 * constructor, and `stop` shuts it down but keeps the object.
 */
#include "sound/SimpleAudioMixEngine.h"

#include "engine/audio/AudioPlayer.h"
#include "platform/JavaBridge.h"
#include "sound/mixer/KWaveMixEngine.h"
#include "sound/notation/Notes.h"

namespace melorune {
namespace {

/// The samples are read through the engine, but an app without an asset manager asks for no mixer.
bool appHasAssetManager() {
    const auto answer =
        JavaBridge::current().call({"getAssetManager", "()Landroid/content/res/AssetManager;"}, {});
    // Only a non-null object equals this value, so a null asset manager counts as none.
    return answer == JavaValue(JavaObject{.isNull = false});
}

} // namespace

SimpleAudioMixEngine::SimpleAudioMixEngine() {
    if (appHasAssetManager()) {
        m_engine = std::make_unique<KWaveMixEngine>();
        m_engine->Init();
    }
}

// Defined here because the engine's type must be complete where its owner destroys it.
SimpleAudioMixEngine::~SimpleAudioMixEngine() = default;

bool SimpleAudioMixEngine::playEffect(const std::string& name, float /*duration*/, float volume) {
    // The effects volume is read for each note, so a change counts from the next note on.
    return m_engine &&
           m_engine->Play(name, volume * engine::audio().effectsVolume(), 0.0f, kNoteSeconds, 0.0f);
}

bool SimpleAudioMixEngine::preloadEffect(const std::string& name) {
    return m_engine && m_engine->preload(name);
}

void SimpleAudioMixEngine::preloadFinished() {
    if (m_engine) {
        m_engine->OnPreloadFinish();
    }
}

bool SimpleAudioMixEngine::IsMixing() const {
    return m_engine && m_engine->IsMixing();
}

void SimpleAudioMixEngine::Pause() {
    if (m_engine) {
        m_engine->Pause();
    }
}

void SimpleAudioMixEngine::Resume() {
    if (m_engine) {
        m_engine->Resume();
    }
}

void SimpleAudioMixEngine::stop() {
    if (m_engine) {
        m_engine->Uninit();
    }
}

int SimpleAudioMixEngine::getUserEnableMix() const {
    return m_engine ? m_engine->policy().getUserEnableMix() : 0;
}

void SimpleAudioMixEngine::setUserEnableMix(int value) {
    if (m_engine) {
        m_engine->policy().setUserEnableMix(value);
    }
}

bool SimpleAudioMixEngine::getEnableMixSwitch() const {
    return m_engine && m_engine->getEnableMixSwitch();
}

bool SimpleAudioMixEngine::getEnableDecodeProcessing() const {
    return m_engine && m_engine->policy().getEnableDecodeProcessing();
}

int SimpleAudioMixEngine::getLowScoreVol() const {
    // Without an engine there is no audio table to ask, so the table's built-in default stands in.
    return m_engine ? m_engine->policy().getLowScoreVol() : KPhoneConfig::kDefaultLowScoreVol;
}

} // namespace melorune
