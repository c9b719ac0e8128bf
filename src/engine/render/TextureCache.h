#pragma once

#include "engine/render/SpriteFrame.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

class Director;

/// The pictures and sheets in use. A picture is only measured when asked for, and decoded when first drawn
/// or preloaded. What is missing or malformed is reported as bad content. Safe from any thread, but for
/// the three that forget things.
class TextureCache {
public:
    explicit TextureCache(Director& director);
    ~TextureCache();

    /// Registers the frames of a sheet, once, and starts to decode its texture in the background.
    bool addSheet(std::string_view file);
    bool hasSheet(std::string_view file) const;
    bool hasFrame(std::string_view name) const;

    /// The registered frame of that name, or else the whole picture in the file of that name.
    SpriteFrame picture(std::string_view name);

    /// Decodes a picture file in the background, then calls `done` on the main thread.
    void loadAsync(std::string_view file, std::function<void(bool loaded)> done = {});
    /// Waits until every picture handed to the background so far is decoded; false when that takes longer
    /// than `limit`. What the decodings post to the main thread is still to come.
    bool waitUntilDecoded(std::chrono::milliseconds limit);

    /// Forgets a sheet's frames; sprites that show them keep them.
    void removeSheet(std::string_view file);
    /// Forgets a picture file, so that the next use reads it anew.
    void remove(std::string_view file);
    /// Frees the textures that no sprite and no registered frame uses.
    void dropUnused();

    /// The director keeps this up to date; it decides which density is decoded in the background.
    void setPixelsPerUnit(float pixelsPerUnit) { m_pixelsPerUnit = pixelsPerUnit; }

private:
    template <typename Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    std::shared_ptr<Texture> texture(std::string_view file);
    void decodeLater(std::shared_ptr<Texture> texture, std::function<void(bool)> done);
    void work(const std::stop_token& stop);

    Director& m_director;
    std::atomic<float> m_pixelsPerUnit = 1;
    mutable std::recursive_mutex m_mutex;
    ByName<std::shared_ptr<Texture>> m_textures;
    ByName<std::shared_ptr<Texture>> m_sheets;
    ByName<SpriteFrame> m_frames;
    std::deque<std::function<void()>> m_jobs;
    /// The queued jobs and the one under way.
    int m_unfinishedJobs = 0;
    std::condition_variable_any m_jobAdded;
    std::condition_variable_any m_jobFinished;
    std::jthread m_worker;
};

/// The living director's texture cache.
TextureCache& textures();

} // namespace engine
