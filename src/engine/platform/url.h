#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

/// The parts of an absolute address of any scheme.
struct Url {
    /// Nothing when the text is not an absolute address.
    static std::optional<Url> Parse(const std::string& text);
    /// Percent-encodes all but the unreserved characters of RFC 3986.
    static std::string Escape(std::string_view text);

    /// In lower case.
    std::string scheme;
    /// An IPv6 address comes without its brackets.
    std::string host;
    /// The scheme's usual port when none is written; 0 when it has none.
    int port = 0;
    std::string path;
    /// Without the question mark.
    std::string query;
};

}  // namespace tarnwick
