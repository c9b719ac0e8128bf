/*
 * Reads and writes 16-bit stereo WAV images. Loading checks the chunks and then refers to the
 * samples inside the image, which a shared owner keeps alive, so nothing is copied until the sound
 * is changed. The methods that add samples first call `leaveImage`, which moves the sound into
 * `m_samples`; `samples()` picks whichever of the two is current. Saving rebuilds the whole image
 * from the samples and the rate.
 */
#include "sound/mixer/KWavFile.h"

#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace melorune {
namespace {

static_assert(std::endian::native == std::endian::little,
              "Samples and headers are copied as they lie in memory");

constexpr std::size_t kTagBytes = 4;
constexpr std::size_t kChunkHeaderBytes = kTagBytes + sizeof(std::uint32_t);
constexpr std::uint16_t kFrameBytes = KWavFile::kChannels * sizeof(std::int16_t);

/// The body of the "fmt " chunk.
struct Format {
    std::uint16_t encoding = 1;
    std::uint16_t channels = KWavFile::kChannels;
    std::uint32_t rate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = kFrameBytes;
    std::uint16_t bitsPerSample = 16;

    // The other fields follow from the rate: 44100 gives a byte rate of 176400, at 4 bytes a
    // frame.
    static Format at(std::uint32_t rate) { return {.rate = rate, .byteRate = rate * kFrameBytes}; }
    bool operator==(const Format&) const = default;
};

template <typename T>
std::string_view bytesOf(const T* values, std::size_t count = 1) {
    return {reinterpret_cast<const char*>(values), count * sizeof(T)};
}

std::string chunk(std::string_view tag, std::string_view body) {
    const auto size = static_cast<std::uint32_t>(body.size());
    return std::string(tag).append(bytesOf(&size)).append(body);
}

/// The body of the next chunk with that tag. `chunks` is left at what follows it.
std::optional<std::string_view> takeChunk(std::string_view& chunks, std::string_view tag) {
    while (chunks.size() >= kChunkHeaderBytes) {
        std::uint32_t size = 0;
        std::memcpy(&size, chunks.data() + kTagBytes, sizeof size);
        // The loop condition guarantees room for the header, so the subtraction cannot go below
        // zero. A chunk that claims more than is left ends the search.
        if (size > chunks.size() - kChunkHeaderBytes) {
            break;
        }
        const bool wanted = chunks.starts_with(tag);
        const std::string_view body = chunks.substr(kChunkHeaderBytes, size);
        // Chunks with other tags are consumed as well, so a caller has to ask for tags in the
        // order in which they lie.
        chunks.remove_prefix(kChunkHeaderBytes + size);
        if (wanted) {
            return body;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<KWavFile> KWavFile::LoadWav(const std::filesystem::path& path) {
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(path, error);
    const int file = error ? -1 : open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return std::nullopt;
    }
    // Populated now, so that the mixer does not wait for the disk. `Save` replaces a file, and never cuts one
    // short.
    void* const start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file, 0);
    // The mapping stays valid after the descriptor is closed.
    close(file);
    // An empty file ends here too, since `mmap` refuses a length of 0.
    if (start == MAP_FAILED) {
        return std::nullopt;
    }
    // The owner is passed along even if the image turns out to be unusable; it is then dropped on
    // return, which unmaps the file.
    return LoadFromWaveBuffer({static_cast<const char*>(start), size},
                              std::shared_ptr<void>(start, [size](void* image) { munmap(image, size); }));
}

std::optional<KWavFile> KWavFile::LoadFromWaveBuffer(std::string_view image,
                                                     std::shared_ptr<const void> owner) {
    // `takeChunk` would skip ahead to a later match, so the image is first checked to begin with
    // the tag.
    const auto riff = image.starts_with("RIFF") ? takeChunk(image, "RIFF") : std::nullopt;
    if (!riff || !riff->starts_with("WAVE")) {
        return std::nullopt;
    }
    std::string_view chunks = riff->substr(kTagBytes);
    const auto formatBody = takeChunk(chunks, "fmt ");
    const auto data = takeChunk(chunks, "data");
    // A longer format body is accepted and only its first 16 bytes are read. Nothing may follow
    // the data inside the RIFF chunk.
    if (!formatBody || formatBody->size() < sizeof(Format) || !data || !chunks.empty()) {
        return std::nullopt;
    }
    Format format;
    std::memcpy(&format, formatBody->data(), sizeof format);
    // Comparing with the format built from the same rate checks all the other fields at once. The
    // address must suit 16-bit reads, because the samples are used in place.
    if (format != Format::at(format.rate) ||
        reinterpret_cast<std::uintptr_t>(data->data()) % alignof(std::int16_t) != 0) {
        return std::nullopt;
    }
    KWavFile wave({}, static_cast<int>(format.rate));
    // `samples()` looks at the image only while this pointer is set, so the owner must not be
    // null.
    wave.m_image = std::move(owner);
    // The division drops an incomplete last frame: 10 bytes give 2 frames, or 4 samples.
    wave.m_samplesInImage = {reinterpret_cast<const std::int16_t*>(data->data()),
                             data->size() / kFrameBytes * kChannels};
    return wave;
}

void KWavFile::leaveImage() {
    if (m_image) {
        // Copied before the reset, which may release the memory that the span points into.
        m_samples.assign(m_samplesInImage.begin(), m_samplesInImage.end());
        m_image.reset();
    }
}

bool KWavFile::Save(const std::filesystem::path& path) const {
    return engine::writeFile(path, image());
}

bool KWavFile::Save(const std::filesystem::path& path, std::error_code& error) const {
    return engine::writeFile(path, image(), error);
}

std::string KWavFile::image() const {
    const Format format = Format::at(m_rate);
    // For 100 frames the data is 400 bytes, the RIFF size 436 and the whole image 444 bytes.
    const std::string body =
        "WAVE" + chunk("fmt ", bytesOf(&format)) + chunk("data", bytesOf(samples().data(), samples().size()));
    return chunk("RIFF", body);
}

void KWavFile::AddSoundData(std::span<const std::int16_t> samples) {
    // This may release the old image, so the span passed in must not come from this object's own
    // `samples()`.
    leaveImage();
    m_samples.insert(m_samples.end(), samples.begin(), samples.end());
}

void KWavFile::padTo(int frames) {
    leaveImage();
    // The larger of the two sizes is taken, so a sound that is already longer is not cut.
    m_samples.resize(std::max(m_samples.size(), static_cast<std::size_t>(frames) * kChannels));
}

} // namespace melorune
