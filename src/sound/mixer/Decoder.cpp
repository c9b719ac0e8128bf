/*
 * Decodes compressed music from memory into 16-bit stereo samples, and converts such sound to
 * another rate. Decoding refuses any source format but the expected one, so no channel or encoding
 * conversion is needed later. Resampling goes through floating point, because the library works on
 * floats.
 */
#include "sound/mixer/Decoder.h"

#include <mpg123.h>
#include <samplerate.h>

#include <algorithm>
#include <array>
#include <memory>

namespace melorune {
namespace {

constexpr int kResampleChunksPerSecond = 50;
constexpr std::size_t kReadSamples = 4608;

bool hasSourceFormat(mpg123_handle* decoder) {
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    return mpg123_getformat(decoder, &rate, &channels, &encoding) == MPG123_OK && rate == kSourceRate &&
           channels == KWavFile::kChannels && encoding == MPG123_ENC_SIGNED_16;
}

} // namespace

std::optional<KWavFile> decodeMusic(std::string_view mp3, int frameLimit) {
    const std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> owner(mpg123_new(nullptr, nullptr),
                                                                         mpg123_delete);
    mpg123_handle* const decoder = owner.get();
    // The whole file is fed at once, so reading later ends by itself when the decoder asks for
    // more input. The gapless flag trims the padding of the encoder.
    if (!decoder || mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0) != MPG123_OK ||
        mpg123_open_feed(decoder) != MPG123_OK ||
        mpg123_feed(decoder, reinterpret_cast<const unsigned char*>(mp3.data()), mp3.size()) != MPG123_OK ||
        !hasSourceFormat(decoder)) {
        return std::nullopt;
    }
    KWavFile sound({}, kSourceRate);
    std::array<std::int16_t, kReadSamples> buffer{};
    for (int status = MPG123_OK; status == MPG123_OK && sound.frames() < frameLimit;) {
        // Each read is capped so that the limit is never passed. With a limit of 3000 frames, a
        // full first read gives 2304 frames and leaves room for 696, or 1392 samples.
        const auto room = static_cast<std::size_t>(frameLimit - sound.frames()) * KWavFile::kChannels;
        std::size_t bytes = 0;
        status =
            mpg123_read(decoder, buffer.data(), std::min(room, buffer.size()) * sizeof(std::int16_t), &bytes);
        // Added before the status is tested again, so samples that arrive with the final status
        // are not lost.
        sound.AddSoundData(std::span(buffer).first(bytes / sizeof(std::int16_t)));
    }
    return sound.frames() > 0 ? std::optional(std::move(sound)) : std::nullopt;
}

KWavFile resampleMusic(KWavFile source, int rate) {
    if (rate == source.rate()) {
        return source;
    }
    const int chunk = source.rate() / kResampleChunksPerSecond;
    // Pads to the next whole chunk, and by a full one if the length already fits. At 44100 Hz a
    // chunk is 882 frames, so 1000 frames become 1764, which makes 1920 at 48000 Hz.
    source.padTo(chunk * (source.frames() / chunk + 1));
    const long frames = static_cast<long>(rate) * source.frames() / source.rate();

    std::vector<float> input(source.samples().size());
    // Starts as zeros, so frames that the converter does not fill stay silent.
    std::vector<float> output(frames * KWavFile::kChannels);
    src_short_to_float_array(source.samples().data(), input.data(), static_cast<int>(input.size()));
    SRC_DATA job{};
    job.data_in = input.data();
    job.input_frames = source.frames();
    job.data_out = output.data();
    job.output_frames = frames;
    job.src_ratio = static_cast<double>(rate) / source.rate();
    src_simple(&job, SRC_LINEAR, KWavFile::kChannels);

    std::vector<std::int16_t> samples(output.size());
    src_float_to_short_array(output.data(), samples.data(), static_cast<int>(samples.size()));
    return {std::move(samples), rate};
}

} // namespace melorune
