/*
 * Signs a request by joining its method, path and parameters into one base text, which liboauth
 * signs. `makeUrlSig()` only takes an address apart and leaves the rest to `makeSig()`. The two
 * public encoders differ in the characters they leave plain, so they cannot stand in for each
 * other.
 */
#include "services/online/CSnsSigCheck.h"

#include "engine/io/Text.h"

extern "C" {
#include <oauth.h>
}

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

namespace melorune {
namespace {

/// Takes over a text that liboauth has allocated; empty for null.
std::string adopt(char* text) {
    // liboauth allocates with malloc, so the text has to go back through `free`, after the return
    // value has been copied from it.
    const std::unique_ptr<char, decltype(&std::free)> owner(text, &std::free);
    return owner ? owner.get() : "";
}

/// The server, unlike OAuth, also encodes the tilde.
std::string escapeForSigning(const std::string& text) {
    return engine::replaceAll(CSnsSigCheck::urlEscape(text), "~", "%7E");
}

/// The text before the first separator, and the text after it.
std::pair<std::string, std::string> cutAt(const std::string& text, char separator) {
    // Without a separator the whole text comes first and the second part is empty.
    const std::size_t position = text.find(separator);
    return {text.substr(0, position), position != std::string::npos ? text.substr(position + 1) : ""};
}

} // namespace

std::string CSnsSigCheck::makeSig(std::string method, const std::string& path, const Parameters& parameters,
                                  const std::string& key) {
    std::ranges::transform(method, method.begin(), [](unsigned char letter) { return std::toupper(letter); });
    std::string pairs;
    // The map is sorted by name, so the signature does not depend on the order in which parameters
    // were added.
    for (const auto& [name, value] : parameters) {
        if (!pairs.empty()) {
            pairs += '&';
        }
        pairs.append(name).append(1, '=').append(value);
    }
    // The pairs are joined raw and then escaped as a whole: "get", "/a" and the parameters b=2 and
    // a=1 give "GET&%2Fa&a%3D1%26b%3D2".
    const std::string base = method + '&' + escapeForSigning(path) + '&' + escapeForSigning(pairs);
    // OAuth 1 joins two secrets with "&"; the separator stays even though there is no second one.
    const std::string secret = key + '&';
    return adopt(oauth_sign_hmac_sha1_raw(base.data(), base.size(), secret.data(), secret.size()));
}

std::string CSnsSigCheck::makeUrlSig(const std::string& method, const std::string& url,
                                     const std::string& key) {
    const auto [path, query] = cutAt(url, '?');
    Parameters parameters;
    for (const std::string& pair : engine::split(query, '&')) {
        if (!pair.empty()) {
            // Cuts at the first "=", so "a=b=c" gives the value "b=c". Nothing is percent-decoded:
            // names and values are signed as they stand in the address.
            parameters.insert(cutAt(pair, '='));
        }
    }
    return makeSig(method, path, parameters, key);
}

std::string CSnsSigCheck::urlEscape(const std::string& text) {
    return adopt(oauth_url_escape(text.c_str()));
}

std::string CSnsSigCheck::encodevalue(const std::string& text) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!()*";
    std::string encoded;
    for (const char byte : text) {
        if (kPlain.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            // A plain char may be negative and would widen to eight hex digits; through the cast
            // the byte E9 becomes "%E9".
            encoded += engine::format("%%%02X", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

} // namespace melorune
