/*
 * Loads sounds, pictures and textures ahead of need on three worker threads. Each worker sleeps
 * until a name is queued, takes the whole list at once and loads it in order.
 */
#include "core/CResourceManager.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/io/Files.h"
#include "engine/render/Pixels.h"
#include "engine/render/TextureCache.h"

#include <utility>

namespace melorune {

CResThread::CResThread(Loader loadRes)
    : m_loadRes(std::move(loadRes)), m_thread([this](const std::stop_token& stop) { run(stop); }) {}

void CResThread::queue(std::string name) {
    const std::scoped_lock lock(m_mutex);
    m_names.push_back(std::move(name));
    m_queued.notify_one();
}

void CResThread::run(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    // On a stop the wait still returns true if names are queued, so the second test is what ends
    // the loop then.
    while (m_queued.wait(lock, stop, [this] { return !m_names.empty(); }) && !stop.stop_requested()) {
        const std::vector<std::string> batch = std::exchange(m_names, {});
        // Loading runs unlocked, so `queue` need not wait for a slow file. A stop takes effect
        // only after the current batch.
        lock.unlock();
        for (const std::string& name : batch) {
            m_loadRes(name);
        }
        lock.lock();
    }
}

void CResourceManager::loadEffect(const std::string& name) {
    engine::audio().preloadEffect("res/music/" + name + ".mp3");
    engine::audio().setEffectsVolume(1);
}

void CResourceManager::decodePicture(const std::string& file) {
    // Decoding, and not only reading, brings the decoder of that kind of file up as well.
    if (const std::string path = engine::files().fullPath(file); !path.empty()) {
        engine::Pixels::decode(path);
    }
}

void CResourceManager::loadTexture(const std::string& file) {
    engine::textures().loadAsync(file);
}

CResourceManager::CResourceManager()
    : m_musicThread(loadEffect), m_plistThread(decodePicture), m_imageThread(loadTexture) {}

} // namespace melorune
