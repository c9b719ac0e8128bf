#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace melorune {

/// The MD5 digest of RFC 1321. It notices damage and casual edits; it is no defence against forgery.
class MDFive {
public:
    using Digest = std::array<std::uint8_t, 16>;

    MDFive() = default;
    /// Digests the text at once.
    explicit MDFive(std::string_view text);

    /// Starts afresh.
    void init() { *this = {}; }
    void update(std::string_view bytes);
    /// Ends the message; later calls give the same digest.
    Digest finalize();
    /// The digest in lower-case hexadecimal; empty before `finalize`.
    std::string hexdigest() const;

private:
    static constexpr std::size_t kBlockSize = 64;

    void add(std::uint8_t byte);
    void transform();

    std::array<std::uint32_t, 4> m_state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    /// The block being filled, as little-endian words.
    std::array<std::uint32_t, kBlockSize / 4> m_block{};
    std::uint64_t m_length = 0;
    std::optional<Digest> m_digest;
};

} // namespace melorune
