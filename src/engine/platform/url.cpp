/*
 * Splits addresses and escapes text with libcurl, copying each string it hands out into a
 * `std::string` and releasing the original.
 */
#include "engine/platform/url.h"

#include <memory>

#include "engine/platform/curl_library.h"

namespace tarnwick {
namespace {

// Takes ownership of `text`, which must come from libcurl because libcurl's own `free` releases
// it. Null gives an empty string.
std::string Take(char* text) {
    const std::unique_ptr<char, void (*)(void*)> owner(text, Curl().free);
    return text != nullptr ? text : "";
}

std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // The result code is not needed: a part that is absent leaves `text` null, which becomes
    // empty.
    Curl().url_get(url, part, &text, CURLU_DEFAULT_PORT);
    return Take(text);
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& text) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(Curl().url(), Curl().url_cleanup);
    // The flag admits schemes that libcurl cannot transfer itself.
    if (Curl().url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    const std::string host = PartOf(parsed.get(), CURLUPART_HOST);
    const std::string port = PartOf(parsed.get(), CURLUPART_PORT);
    // An IPv6 host arrives bracketed: "[::1]" has 5 characters, and the 3 after the first are
    // "::1".
    return Url{
        .scheme = PartOf(parsed.get(), CURLUPART_SCHEME),
        .host = host.starts_with('[') ? host.substr(1, host.size() - 2) : host,
        .port = port.empty() ? 0 : std::stoi(port),
        .path = PartOf(parsed.get(), CURLUPART_PATH),
        .query = PartOf(parsed.get(), CURLUPART_QUERY),
    };
}

std::string Url::Escape(std::string_view text) {
    // A length of 0 would make the library look for a terminator.
    return text.empty() ? "" : Take(Curl().easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

}  // namespace tarnwick
