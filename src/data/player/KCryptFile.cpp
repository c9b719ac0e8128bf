#include "data/player/KCryptFile.h"

#include "core/Deployment.h"
#include "data/player/MDFive.h"
#include "engine/io/Files.h"
#include "engine/io/Random.h"

#include <cstdint>

namespace melorune {

namespace {

constexpr std::string_view kMagic = "CRPT";
constexpr std::size_t kTotalLengthOffset = 4;
constexpr std::size_t kDigestOffset = 8;
constexpr std::size_t kBodyLengthOffset = 24;
constexpr std::size_t kPadLengthOffset = 28;
constexpr std::int64_t kHeaderLength = 32;
constexpr int kShortestPad = 50;
constexpr int kLongestPad = 149;

/// The bytes XOR the key, which repeats; an empty key changes nothing.
std::string _cryptXor(std::string bytes, std::string_view key) {
    for (std::size_t i = 0; i < bytes.size() && !key.empty(); ++i) {
        bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
    }
    return bytes;
}

std::string _crpytMd5(std::string_view bytes) {
    const MDFive::Digest digest = MDFive(bytes).finalize();
    return {digest.begin(), digest.end()};
}

std::string lengthField(std::size_t length) {
    return {static_cast<char>(length), static_cast<char>(length >> 8), static_cast<char>(length >> 16),
            static_cast<char>(length >> 24)};
}

std::int64_t lengthAt(std::string_view container, std::size_t offset) {
    std::uint32_t length = 0;
    for (std::size_t i = sizeof length; i-- > 0;) {
        length = length << 8 | static_cast<std::uint8_t>(container[offset + i]);
    }
    return static_cast<std::int32_t>(length);
}

} // namespace

KCryptFile::KCryptFile()
    : m_key(_cryptXor(std::string(Deployment::kCipherKeyLength, '\0'), deployment().cipherKey)) {}

void KCryptFile::Init(std::string_view text) {
    m_key = _cryptXor(m_key, text);
}

std::string KCryptFile::Crypt(std::string_view payload) const {
    std::string pad(engine::random().between(kShortestPad, kLongestPad), '\0');
    for (char& byte : pad) {
        byte = static_cast<char>(engine::random().next());
    }
    const std::string body = _cryptXor(std::string(payload), m_key);
    return std::string(kMagic) + lengthField(kHeaderLength + pad.size() + body.size()) + _crpytMd5(body) +
           lengthField(body.size()) + lengthField(pad.size()) + pad + body;
}

std::optional<std::string> KCryptFile::Decrypt(std::string_view container) const {
    if (std::ssize(container) < kHeaderLength ||
        std::ssize(container) < lengthAt(container, kTotalLengthOffset)) {
        return std::nullopt;
    }
    return unpack(container);
}

std::optional<std::string> KCryptFile::unpack(std::string_view container) const {
    if (std::ssize(container) < kHeaderLength || !container.starts_with(kMagic)) {
        return std::nullopt;
    }
    const std::int64_t bodyLength = lengthAt(container, kBodyLengthOffset);
    const std::int64_t padLength = lengthAt(container, kPadLengthOffset);
    if (bodyLength < 0 || padLength < 0 || kHeaderLength + padLength + bodyLength > std::ssize(container)) {
        return std::nullopt;
    }
    const std::string_view body = container.substr(kHeaderLength + padLength, bodyLength);
    if (!container.substr(kDigestOffset).starts_with(_crpytMd5(body))) {
        return std::nullopt;
    }
    return _cryptXor(std::string(body), m_key);
}

bool KCryptFile::Save(const std::string& path, std::string_view payload) const {
    return !payload.empty() && engine::writeFile(path, Crypt(payload));
}

std::optional<std::string> KCryptFile::Load(const std::string& path) const {
    const std::optional<std::string> payload = unpack(engine::readFile(path).value_or(""));
    return payload && !payload->empty() ? payload : std::nullopt;
}

} // namespace melorune
