#include "engine/audio/AudioDevice.h"

#include "engine/io/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

namespace engine {
namespace {

// The sound library's own error printer, as SDL's sound driver loads it.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler handler);

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card, the sound library prints its every failed step to the standard error before SDL
// gives up; the one line that the game logs says all of it. Done once: the library then stays loaded for the
// rest of the process, so the handler holds for every device that SDL opens and closes through it.
void quietAlsa() {
    static std::once_flag once;
    std::call_once(once, [] {
        void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (library != nullptr) {
            if (const auto setHandler =
                    reinterpret_cast<AlsaSetErrorHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
                setHandler(ignoreAlsaError);
            }
        }
    });
}

} // namespace

AudioDevice::AudioDevice(AudioOutput output, int periodFrames)
    : m_output(output), m_periodFrames(periodFrames) {
    if (m_output == AudioOutput::Speakers && !openSpeakers()) {
        m_output = AudioOutput::None;
    }
}

AudioDevice::~AudioDevice() {
    if (m_output == AudioOutput::Speakers) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool AudioDevice::openSpeakers() {
    quietAlsa();
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!started || Mix_OpenAudioDevice(kPreferredRate, AUDIO_S16SYS, kChannels, m_periodFrames, nullptr,
                                        SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        log::warning("No sound device, so the game stays silent: ", SDL_GetError());
        if (started) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        return false;
    }
    Mix_QuerySpec(&m_sampleRate, nullptr, nullptr);
    Mix_SetPostMix(
        [](void* device, Uint8* bytes, int length) {
            static_cast<AudioDevice*>(device)->render(
                {reinterpret_cast<std::int16_t*>(bytes),
                 static_cast<std::size_t>(length) / sizeof(std::int16_t)});
        },
        this);
    return true;
}

void AudioDevice::attach(AudioStream& stream) {
    const std::scoped_lock lock(m_mutex);
    std::erase(m_streams, &stream);
    m_streams.push_back(&stream);
}

void AudioDevice::detach(AudioStream& stream) {
    const std::scoped_lock lock(m_mutex);
    std::erase(m_streams, &stream);
}

void AudioDevice::setMonitor(Monitor monitor) {
    const std::scoped_lock lock(m_mutex);
    m_monitor = std::move(monitor);
}

void AudioDevice::render(std::span<std::int16_t> samples) {
    const std::scoped_lock lock(m_mutex);
    for (AudioStream* const stream : m_streams) {
        stream->addTo(samples);
    }
    if (m_monitor) {
        m_monitor(samples);
    }
}

} // namespace engine
