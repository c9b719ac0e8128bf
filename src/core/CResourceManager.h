#pragma once

#include "core/CSingleton.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace melorune {

/// A thread that loads the resources queued on it, in order. Names still queued at its end are dropped.
class CResThread {
public:
    using Loader = std::function<void(const std::string& name)>;

    explicit CResThread(Loader loadRes);

    void queue(std::string name);

private:
    void run(const std::stop_token& stop);

    Loader m_loadRes;
    std::mutex m_mutex;
    std::condition_variable_any m_queued;
    std::vector<std::string> m_names;
    std::jthread m_thread;
};

/// Warms the engine's caches ahead of use, on one thread for each kind of resource.
class CResourceManager : public CSingleton<CResourceManager> {
public:
    CResourceManager();

    /// Loads the effect "res/music/" + `name` + ".mp3".
    void PreloadMusicAsync(const std::string& name) { m_musicThread.queue(name); }
    /// Decodes a picture file without keeping it, so that the file and its decoder are at hand.
    void PreloadPlistAsync(const std::string& file) { m_plistThread.queue(file); }
    /// Has the texture cache decode a picture file.
    void PreloadImageAsync(const std::string& file) { m_imageThread.queue(file); }

    /// What the workers do with each name, in the same order.
    static void loadEffect(const std::string& name);
    static void decodePicture(const std::string& file);
    static void loadTexture(const std::string& file);

private:
    CResThread m_musicThread;
    CResThread m_plistThread;
    CResThread m_imageThread;
};

} // namespace melorune
