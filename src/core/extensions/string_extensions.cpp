/*
 * Cuts, trims and parses text. The parsers trim first and report failure as an empty optional; the
 * two for numbers share a template that hands the remaining text to `ParseWhole`.
 */
#include "core/extensions/string_extensions.h"

#include <algorithm>

#include "engine/reflect/names.h"

namespace tarnwick::StringExtensions {
namespace {

template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
    text = Trim(text);
    // Drops a single plus sign. "+-5" keeps its plus, as it would otherwise turn into "-5".
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    return detail::ParseWhole<Number>(text);
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    // With `<=`, a separator at the end still yields a last empty piece: "a," gives "a" and "",
    // and an empty text gives one empty piece.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> SplitDroppingEmpty(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces = Split(text, separators);
    std::erase(pieces, "");
    return pieces;
}

// The result points into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    // If nothing but white space was given, the search returns npos, and adding 1 wraps to 0.
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // Searching resumes after the inserted text, so replacing "a" by "aa" ends. An empty `from`
    // would match without end.
    for (auto at = text.find(from); !from.empty() && at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParseNumber<int>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParseNumber<float>(text);
}

std::optional<bool> TryParseBool(std::string_view text) {
    const bool isTrue = detail::SameName(Trim(text), "true");
    return isTrue || detail::SameName(Trim(text), "false") ? std::optional(isTrue) : std::nullopt;
}

}  // namespace tarnwick::StringExtensions
