#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace melorune {

/// A sound as interleaved 16-bit stereo samples, and its form as a WAV file.
class KWavFile {
public:
    static constexpr int kChannels = 2;

    KWavFile(std::vector<std::int16_t> samples, int rate) : m_samples(std::move(samples)), m_rate(rate) {}

    /// Nothing unless it is a whole WAV file of 16-bit stereo samples that ends with its data.
    static std::optional<KWavFile> LoadWav(const std::filesystem::path& path);
    /// The samples are used where they lie, and `owner` keeps the image alive.
    static std::optional<KWavFile> LoadFromWaveBuffer(std::string_view image,
                                                      std::shared_ptr<const void> owner);

    /// Writes the file in one step, and makes its folders if need be. A failure is logged.
    bool Save(const std::filesystem::path& path) const;
    /// The same, logging nothing: `error` says why it failed.
    bool Save(const std::filesystem::path& path, std::error_code& error) const;

    void AddSoundData(std::span<const std::int16_t> samples);
    /// Adds silence until the sound is at least that long.
    void padTo(int frames);

    std::span<const std::int16_t> samples() const { return m_image ? m_samplesInImage : m_samples; }
    int frames() const { return static_cast<int>(samples().size() / kChannels); }
    int rate() const { return m_rate; }

private:
    /// The whole WAV file.
    std::string image() const;
    /// Copies the samples out of the image, so that they can be changed.
    void leaveImage();

    std::shared_ptr<const void> m_image;
    std::span<const std::int16_t> m_samplesInImage;
    std::vector<std::int16_t> m_samples;
    int m_rate;
};

/// The whole frames in that many seconds.
constexpr int framesIn(float seconds, int rate) {
    return static_cast<int>(seconds * static_cast<float>(rate));
}

constexpr std::int16_t clampToSample(std::int32_t value) {
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, INT16_MIN, INT16_MAX));
}

} // namespace melorune
