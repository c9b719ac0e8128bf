/*
 * Hands out textures and named parts of them, shared under the name they were asked by, and
 * decodes them ahead on one worker thread. Sheets fill m_frames, where picture looks before it
 * tries the name as a file. Jobs queued by decodeLater run one by one in work, and their answers
 * travel back through the director. Some methods hold m_mutex while they call others that lock it
 * again, so it has to be recursive.
 */
#include "engine/render/TextureCache.h"

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

struct Sheet {
    std::string texture;
    std::vector<std::pair<std::string, Rect>> frames;
};

std::optional<Rect> rectOf(const Json& json) {
    constexpr std::size_t kNumbers = 4;
    if (json.items.size() != kNumbers ||
        !std::ranges::all_of(json.items, [](const Json& item) { return item.is(Json::Kind::Number); })) {
        return std::nullopt;
    }
    const auto at = [&json](std::size_t index) { return static_cast<float>(json.items[index].number); };
    return Rect{at(0), at(1), at(2), at(3)};
}

// One malformed frame rejects the whole sheet, so addSheet stores nothing of it.
std::optional<Sheet> readSheet(std::string_view file) {
    const auto json = Json::load("sheet", file);
    if (!json) {
        return std::nullopt;
    }
    const std::string& texture = (*json)["texture"].text;
    if (texture.empty()) {
        log::badContent("sheet", file, "it names no texture");
        return std::nullopt;
    }
    // The texture is looked for beside the sheet: ui/icons.json naming icons.png leads to
    // icons.png in the same folder.
    Sheet sheet{std::filesystem::path(files().fullPath(file)).replace_filename(texture), {}};
    for (const auto& [name, value] : (*json)["frames"].members) {
        const auto rect = rectOf(value);
        if (!rect) {
            log::badContent("sheet", file, name + " is not [x, y, width, height]");
            return std::nullopt;
        }
        sheet.frames.emplace_back(name, *rect);
    }
    return sheet;
}

} // namespace

TextureCache::TextureCache(Director& director) : m_director(director) {}

TextureCache::~TextureCache() = default;

bool TextureCache::addSheet(std::string_view file) {
    if (hasSheet(file)) {
        return true;
    }
    const auto sheet = readSheet(file);
    const auto sheetTexture = sheet ? texture(sheet->texture) : nullptr;
    if (!sheetTexture) {
        return false;
    }
    const std::scoped_lock lock(m_mutex);
    m_sheets.emplace(file, sheetTexture);
    for (const auto& [name, rect] : sheet->frames) {
        // A name that an earlier sheet has brought keeps its first picture.
        m_frames.try_emplace(name, SpriteFrame{sheetTexture, rect});
    }
    decodeLater(sheetTexture, {});
    return true;
}

bool TextureCache::hasSheet(std::string_view file) const {
    const std::scoped_lock lock(m_mutex);
    return m_sheets.contains(file);
}

bool TextureCache::hasFrame(std::string_view name) const {
    const std::scoped_lock lock(m_mutex);
    return m_frames.contains(name);
}

SpriteFrame TextureCache::picture(std::string_view name) {
    const std::scoped_lock lock(m_mutex);
    if (const auto frame = m_frames.find(name); frame != m_frames.end()) {
        return frame->second;
    }
    const auto whole = texture(name);
    return whole ? SpriteFrame{whole, Rect::of(whole->size())} : SpriteFrame{};
}

std::shared_ptr<Texture> TextureCache::texture(std::string_view file) {
    const std::scoped_lock lock(m_mutex);
    if (const auto known = m_textures.find(file); known != m_textures.end()) {
        return known->second;
    }
    const std::string path = files().fullPath(file);
    if (path.empty()) {
        log::badContent("picture", file, "no such frame or file");
        return nullptr;
    }
    auto opened = Texture::open(path);
    // Entries go by the name asked for, not by the path, so one file under two names is opened
    // twice. A failure is not stored, and the next request tries again.
    if (opened) {
        m_textures.emplace(file, opened);
    }
    return opened;
}

void TextureCache::loadAsync(std::string_view file, std::function<void(bool)> done) {
    decodeLater(texture(file), std::move(done));
}

void TextureCache::decodeLater(std::shared_ptr<Texture> texture, std::function<void(bool)> done) {
    auto answer = [this, done = std::move(done)](bool loaded) mutable {
        if (done) {
            m_director.post([done = std::exchange(done, {}), loaded] { done(loaded); });
        }
    };
    // Without a window nothing is decoded, and the answer tells only whether the texture could be
    // opened.
    if (!texture || !m_director.window()) {
        answer(texture != nullptr);
        return;
    }
    const std::scoped_lock lock(m_mutex);
    ++m_unfinishedJobs;
    m_jobs.push_back([this, texture = std::move(texture), answer = std::move(answer)]() mutable {
        answer(texture->prepare(m_pixelsPerUnit));
        // Should this be the last handle, the device's image must die on the main thread.
        m_director.post([texture = std::move(texture)] {});
    });
    if (!m_worker.joinable()) {
        m_worker = std::jthread([this](const std::stop_token& stop) { work(stop); });
    }
    m_jobAdded.notify_one();
}

void TextureCache::work(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    // A stop request also ends the wait while jobs remain, hence the second test; those jobs are
    // dropped unanswered. The lock is released while a job runs, so that other threads can use the
    // cache meanwhile.
    while (m_jobAdded.wait(lock, stop, [this] { return !m_jobs.empty(); }) && !stop.stop_requested()) {
        const auto job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
        --m_unfinishedJobs;
        m_jobFinished.notify_all();
    }
}

// Waits on the count, since the queue is already empty while its last job runs; false when the
// limit passes first. The caller must not hold m_mutex: the wait releases just one level of it,
// and the worker could not lock it to finish.
bool TextureCache::waitUntilDecoded(std::chrono::milliseconds limit) {
    std::unique_lock lock(m_mutex);
    return m_jobFinished.wait_for(lock, limit, [this] { return m_unfinishedJobs == 0; });
}

void TextureCache::removeSheet(std::string_view file) {
    const std::scoped_lock lock(m_mutex);
    if (const auto sheet = m_sheets.find(file); sheet != m_sheets.end()) {
        // The texture itself stays in m_textures until remove or dropUnused takes it out.
        std::erase_if(m_frames, [&](const auto& frame) { return frame.second.texture == sheet->second; });
        m_sheets.erase(sheet);
    }
}

void TextureCache::remove(std::string_view file) {
    const std::scoped_lock lock(m_mutex);
    m_textures.erase(std::string(file));
}

void TextureCache::dropUnused() {
    const std::scoped_lock lock(m_mutex);
    // A count of 1 means that only m_textures still holds the texture; sheets, frames and queued
    // jobs each raise it. Its image dies with it here, so this belongs on the main thread.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace engine
