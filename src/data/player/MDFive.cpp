#include "data/player/MDFive.h"

#include "engine/io/Text.h"

#include <bit>

namespace melorune {

namespace {

constexpr int kSteps = 64;
constexpr int kStepsPerRound = 16;
constexpr int kBitsPerByte = 8;

/// The whole parts of 2^32 * |sin(step + 1)|.
constexpr std::array<std::uint32_t, kSteps> kSines{
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

/// By round, and by step within each four.
constexpr std::array<std::array<int, 4>, 4> kRotations{
    {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}}};

} // namespace

MDFive::MDFive(std::string_view text) {
    update(text);
    finalize();
}

void MDFive::update(std::string_view bytes) {
    for (const char byte : bytes) {
        add(static_cast<std::uint8_t>(byte));
    }
}

void MDFive::add(std::uint8_t byte) {
    const std::size_t position = m_length++ % kBlockSize;
    m_block[position / 4] |= std::uint32_t{byte} << (position % 4 * kBitsPerByte);
    if (position == kBlockSize - 1) {
        transform();
        m_block = {};
    }
}

MDFive::Digest MDFive::finalize() {
    if (m_digest) {
        return *m_digest;
    }
    const std::uint64_t bits = m_length * kBitsPerByte;
    add(0x80);
    while (m_length % kBlockSize != kBlockSize - sizeof bits) {
        add(0);
    }
    for (std::size_t i = 0; i < sizeof bits; ++i) {
        add(static_cast<std::uint8_t>(bits >> (i * kBitsPerByte)));
    }
    Digest& digest = m_digest.emplace();
    for (std::size_t i = 0; i < digest.size(); ++i) {
        digest[i] = static_cast<std::uint8_t>(m_state[i / 4] >> (i % 4 * kBitsPerByte));
    }
    return digest;
}

std::string MDFive::hexdigest() const {
    std::string text;
    if (m_digest) {
        for (const std::uint8_t byte : *m_digest) {
            text += engine::format("%02x", byte);
        }
    }
    return text;
}

void MDFive::transform() {
    auto [a, b, c, d] = m_state;
    for (int step = 0; step < kSteps; ++step) {
        const int round = step / kStepsPerRound;
        const std::array<std::uint32_t, 4> mixes{(b & c) | (~b & d), (b & d) | (c & ~d), b ^ c ^ d,
                                                 c ^ (b | ~d)};
        const std::array<int, 4> words{step, 5 * step + 1, 3 * step + 5, 7 * step};
        const std::uint32_t sum = a + mixes[round] + kSines[step] + m_block[words[round] % m_block.size()];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kRotations[round][step % 4]);
    }
    m_state = {m_state[0] + a, m_state[1] + b, m_state[2] + c, m_state[3] + d};
}

} // namespace melorune
