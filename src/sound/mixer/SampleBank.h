#pragma once

#include "sound/mixer/KWavFile.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stop_token>
#include <string>
#include <system_error>

namespace melorune {

/// The decoded samples by asset path, and the WAV files that spare the next start their decoding.
/// Safe from any thread.
class SampleBank {
public:
    /// Without a files folder, or with a version that is no plain name, nothing is cached or cleaned up.
    SampleBank(std::filesystem::path filesFolder, std::string version, int rate);

    /// Has the sample ready at the bank's rate, and at least as long as a note; false when it cannot be had.
    bool preload(const std::string& name);
    /// Null unless it was preloaded.
    std::shared_ptr<const KWavFile> find(const std::string& name) const;

    /// Removes the files of other versions and saves the samples that had to be decoded.
    void DoSaveCache(const std::stop_token& stop);

    /// Empty when the sample is not cached.
    std::filesystem::path GetCacheFileName(const std::string& name) const;
    bool IsWavFileExist(const std::string& name) const;
    /// Answers the milliseconds that decoding took, or 0 when it failed.
    int DecodeAndSave(const std::string& name) const;

private:
    bool hasCache() const;
    std::optional<KWavFile> TryLoadFromCacheFile(const std::string& name) const;
    std::optional<KWavFile> DecodeWav(const std::string& name) const;
    /// Logs nothing: `error` says why it failed.
    bool save(const std::string& name, const KWavFile& wave, std::error_code& error) const;

    const std::filesystem::path m_filesFolder;
    const std::string m_version;
    const int m_rate;

    mutable std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<const KWavFile>> m_waves;
    std::set<std::string> m_unsaved;
};

} // namespace melorune
