#pragma once

#include <map>
#include <string>

namespace melorune {

/// Signs requests to the world-rank server: HMAC-SHA1 over a base string in the manner of OAuth 1.
class CSnsSigCheck {
public:
    using Parameters = std::map<std::string, std::string>;

    /// The Base64 signature over the raw parameters, keyed with `key` and "&". Empty if the signer fails.
    static std::string makeSig(std::string method, const std::string& path, const Parameters& parameters,
                               const std::string& key);
    /// The same for a path with its query. Of repeated keys the first counts.
    static std::string makeUrlSig(const std::string& method, const std::string& url, const std::string& key);

    /// Percent-encodes all but letters, digits and "-._~".
    static std::string urlEscape(const std::string& text);
    /// Percent-encodes all but letters, digits and "!()*".
    static std::string encodevalue(const std::string& text);
};

} // namespace melorune
