/*
 * Prepares the Java answers that the mixer depends on, the files folder and the audio table,
 * before a test makes a mixer. Derived fixtures choose the audio output and whether the built
 * assets exist.
 */
#pragma once

#include "engine/audio/AudioPlayer.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace melorune {

/// An app whose audio table turns the mixer on.
class MixerTest : public EngineTest {
protected:
    explicit MixerTest(engine::AudioOutput output = engine::AudioOutput::None, bool hasBuiltAssets = true)
        : EngineTest({.audio = output, .hasBuiltAssets = hasBuiltAssets}) {
        java().answer("getAssetManager", JavaObject{.isNull = false});
        java().answer("getFilesDir", filesFolder().string());
        setAudioTable(R"("enable_mix": 1, "min_mem": 0, "phone_cfg": [])");
    }

    // Replaces the whole table, so members set earlier, such as enable_mix, must be given again.
    void setAudioTable(const std::string& members) { java().answer("getPhoneCfg", "{" + members + "}"); }
    static std::filesystem::path filesFolder() { return engine::files().writablePath() + "files"; }
    static bool hasCrashMarker() { return std::filesystem::exists(filesFolder() / "crash.tst"); }
};

} // namespace melorune
