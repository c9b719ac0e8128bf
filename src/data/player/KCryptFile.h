#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace melorune {

/// Keeps a payload out of plain sight in a container that shows when it was edited or cut short.
///
/// A container is "CRPT", its total length, the MD5 of its body, the body's length, the pad's length, a pad
/// of random bytes, and the body: the payload XOR the working key. Lengths take four bytes, lowest first.
class KCryptFile {
public:
    /// The working key starts as the deployment's `cipherKey`.
    KCryptFile();

    /// Mixes the text into the working key, on top of any earlier one.
    void Init(std::string_view text);

    std::string Crypt(std::string_view payload) const;
    /// Nothing when the container is damaged. Under another key it passes, and gives a garbled payload.
    std::optional<std::string> Decrypt(std::string_view container) const;

    /// The same through a file, which cannot hold an empty payload.
    bool Save(const std::string& path, std::string_view payload) const;
    std::optional<std::string> Load(const std::string& path) const;

private:
    /// The payload, checked against everything but the container's total length.
    std::optional<std::string> unpack(std::string_view container) const;

    std::string m_key;
};

} // namespace melorune
