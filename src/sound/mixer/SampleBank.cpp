/*
 * Keeps decoded notes in memory by asset path, filling each from a WAV cache file or else by
 * decoding and resampling the asset. Names that had to be decoded wait in a set until a save
 * writes them below the versioned cache folder. The mutex covers just the map and the set, so
 * decoding and file work never hold up a lookup. A save first clears out other versions, then
 * writes.
 */
#include "sound/mixer/SampleBank.h"

#include "engine/io/Clock.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "sound/mixer/Decoder.h"
#include "sound/notation/Notes.h"

#include <algorithm>
#include <utility>

namespace melorune {
namespace {

namespace fs = std::filesystem;

// The limit counts frames before resampling, so it is two seconds at the source rate, whatever the
// bank's rate.
constexpr int kFrameLimit = 2 * kSourceRate;
constexpr std::string_view kCacheFolder = "music";
/// A folder beside the cache that holds none of its files: each save empties it, with every other version's.
constexpr std::string_view kUnversionedFolder = "res";

bool isPlainName(const fs::path& name) {
    // A separator makes the name differ from its own filename: "a/b" against "b". A NUL is refused
    // because system calls would end the path there.
    return !name.empty() && name == name.filename() && name != "." && name != ".." &&
           name.native().find('\0') == std::string::npos;
}

/// Whether a path of plain names leads down from `root` without passing through a link.
bool staysBelow(fs::path root, const fs::path& path) {
    std::error_code ignored;
    return std::ranges::all_of(path, [&](const fs::path& name) {
        // `root` grows by one name per step, so each level is tested in turn. A level that does
        // not exist yet is no link and passes, which lets a first save create its folders.
        return isPlainName(name) && !fs::is_symlink(root /= name, ignored);
    });
}

/// Empties the folder but for the entry named `keep`. A link is removed, never followed.
void DeleteDir(const fs::path& folder, const fs::path& keep) {
    std::error_code error;
    std::error_code ignored;
    if (fs::is_symlink(folder, ignored)) {
        return;
    }
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        // An empty `keep` matches no entry, so everything goes. Failed removals use their own
        // error code and do not end the loop.
        if (entry->path().filename() != keep) {
            fs::remove_all(entry->path(), ignored);
        }
    }
}

} // namespace

SampleBank::SampleBank(fs::path filesFolder, std::string version, int rate)
    : m_filesFolder(std::move(filesFolder)), m_version(std::move(version)), m_rate(rate) {}

bool SampleBank::preload(const std::string& name) {
    std::optional<KWavFile> wave = TryLoadFromCacheFile(name);
    const bool cached = wave.has_value();
    if (!cached) {
        wave = DecodeWav(name);
    }
    if (!wave) {
        return false;
    }
    const std::scoped_lock lock(m_mutex);
    // Loading ran without the lock, so two threads may prepare the same note; the later one
    // replaces the entry, while holders of the earlier wave keep theirs alive.
    m_waves[name] = std::make_shared<const KWavFile>(std::move(*wave));
    if (!cached) {
        // A name enters this set only once its wave is in the map, and waves are never removed.
        // `DoSaveCache` relies on that when it dereferences `find`.
        m_unsaved.insert(name);
    }
    return true;
}

std::shared_ptr<const KWavFile> SampleBank::find(const std::string& name) const {
    const std::scoped_lock lock(m_mutex);
    const auto wave = m_waves.find(name);
    return wave == m_waves.end() ? nullptr : wave->second;
}

void SampleBank::DoSaveCache(const std::stop_token& stop) {
    // This must precede the deletions: an empty files folder would turn their paths into relative
    // ones, and an empty version would keep nothing.
    if (!hasCache()) {
        return;
    }
    DeleteDir(m_filesFolder / kUnversionedFolder, {});
    DeleteDir(m_filesFolder / kCacheFolder, m_version);

    std::unique_lock lock(m_mutex);
    // Taking the whole set lets preloads go on during the slow writes; names they add wait for the
    // next save.
    const std::set<std::string> unsaved = std::exchange(m_unsaved, {});
    lock.unlock();
    // A note whose file cannot be written is decoded again at the next start; the others are still saved.
    for (const std::string& name : unsaved) {
        if (stop.stop_requested()) {
            return;
        }
        if (std::error_code error; !save(name, *find(name), error)) {
            engine::log::warning("The note ", name, " could not be cached (", error.message(),
                                 "); it is decoded again at the next start");
        }
    }
}

fs::path SampleBank::GetCacheFileName(const std::string& name) const {
    // The asset's own extension stays, as in "a.mp3.wav", so assets that differ only there get
    // separate files.
    const fs::path file = fs::path(kCacheFolder) / m_version / (name + ".wav");
    return hasCache() && staysBelow(m_filesFolder, file) ? m_filesFolder / file : fs::path();
}

bool SampleBank::IsWavFileExist(const std::string& name) const {
    std::error_code error;
    // On failure `file_size` answers the largest value, which also passes the first test, so the
    // error decides.
    return fs::file_size(GetCacheFileName(name), error) > 0 && !error;
}

int SampleBank::DecodeAndSave(const std::string& name) const {
    const std::int64_t start = engine::clock::unixMilliseconds();
    const std::optional<KWavFile> wave = DecodeWav(name);
    // The time is taken before saving, so it covers reading, decoding and resampling but not the
    // write.
    const auto milliseconds = static_cast<int>(engine::clock::unixMilliseconds() - start);
    std::error_code ignored;
    return wave && save(name, *wave, ignored) ? milliseconds : 0;
}

bool SampleBank::hasCache() const {
    return !m_filesFolder.empty() && isPlainName(m_version);
}

std::optional<KWavFile> SampleBank::TryLoadFromCacheFile(const std::string& name) const {
    std::optional<KWavFile> wave = KWavFile::LoadWav(GetCacheFileName(name));
    // A file made for another rate is refused and the note decoded anew, after which the next save
    // overwrites it.
    const bool fits = wave && wave->rate() == m_rate && wave->frames() >= framesIn(kNoteSeconds, m_rate);
    return fits ? std::move(wave) : std::nullopt;
}

std::optional<KWavFile> SampleBank::DecodeWav(const std::string& name) const {
    const std::optional<std::string> mp3 = engine::files().read(name);
    std::optional<KWavFile> wave = mp3 ? decodeMusic(*mp3, kFrameLimit) : std::nullopt;
    if (wave) {
        // Padding comes after resampling because its length is counted at the bank's rate.
        wave = resampleMusic(std::move(*wave), m_rate);
        wave->padTo(framesIn(kNoteSeconds, m_rate));
    }
    return wave;
}

bool SampleBank::save(const std::string& name, const KWavFile& wave, std::error_code& error) const {
    const fs::path file = GetCacheFileName(name);
    if (file.empty()) {
        // Its path would leave the cache's folder or pass through a link, which the cache never follows.
        error = std::make_error_code(std::errc::operation_not_permitted);
        return false;
    }
    return wave.Save(file, error);
}

} // namespace melorune
