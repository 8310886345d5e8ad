/*
 * Walks once through a text, copying plain bytes and replacing each backslash sequence with UTF-8.
 * The helpers share one view by reference, and each strips from its front what it has used, so the
 * next one starts where the last stopped. A malformed sequence throws, so no partial result is
 * returned.
 */
#include "localization/table/unescape.h"

#include <charconv>

#include "localization/table/binary_io.h"

namespace tarnwick {
namespace {

// The two strings run in parallel: 'n' at index 1 stands for the line feed at index 1. A new pair
// must go into both at the same place.
constexpr std::string_view kControlLetters = "tnrfvaeb";
constexpr std::string_view kControlCharacters = "\t\n\r\f\v\a\x1B\b";

[[noreturn]] void ThrowBadEscape() {
    throw LocalizationError("A localized text has an invalid escape sequence");
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// Takes between `fewest` and `most` digits.
char32_t TakeNumber(std::string_view& text, int base, std::ptrdiff_t fewest, std::size_t most) {
    // The cut keeps from_chars from taking too much: "\x414" uses "41" and leaves "4" as plain
    // text. With no digit at all the number stays 0, which passes only if `fewest` is 0.
    const std::string_view digits = text.substr(0, most);
    std::uint32_t number = 0;
    const auto count = std::from_chars(digits.data(), digits.data() + digits.size(), number, base).ptr - digits.data();
    if (count < fewest) {
        ThrowBadEscape();
    }
    text.remove_prefix(count);
    return number;
}

/// A character beyond the basic plane is written as two sequences.
char32_t TakeUtf16(std::string_view& text) {
    const char32_t unit = TakeNumber(text, 16, 4, 4);
    if ((unit & 0xF800) != 0xD800) {
        return unit;
    }
    if (unit < 0xDC00 && text.starts_with("\\u")) {
        // The second half is read from a copy. If it is no low surrogate, `text` still stands
        // before its backslash, and it is decoded as a sequence of its own.
        std::string_view rest = text.substr(2);
        if (const char32_t low = TakeNumber(rest, 16, 4, 4); (low & 0xFC00) == 0xDC00) {
            text = rest;
            // For example, D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            return 0x10000 + ((unit & 0x3FF) << 10) + (low & 0x3FF);
        }
    }
    // Half a pair has no valid UTF-8 form, so it becomes the replacement character.
    return U'\uFFFD';
}

// Builds the bytes from last to first. 0x20AC gives AC, then 82, and the remaining 2 fits under
// the limit of 0x10, so the mark E0 makes the lead byte E2.
std::string ToUtf8(char32_t code) {
    std::string bytes;
    char32_t leadMark = 0;
    // Each continuation byte takes six bits, and leaves room for one bit less in the lead byte.
    for (char32_t leadLimit = 0x80; code >= leadLimit; code >>= 6) {
        bytes.insert(0, 1, static_cast<char>(0x80 | (code & 0x3F)));
        leadLimit = 0x40 >> bytes.size();
        leadMark = 0x100 - 2 * leadLimit;
    }
    return static_cast<char>(leadMark | code) + bytes;
}

char TakeCharacter(std::string_view& text) {
    // Reached when a text ends in a lone backslash or in "\c".
    if (text.empty()) {
        ThrowBadEscape();
    }
    const char first = text.front();
    text.remove_prefix(1);
    return first;
}

/// Takes what follows a backslash.
std::string TakeEscape(std::string_view& text) {
    const char kind = TakeCharacter(text);
    if (const auto index = kControlLetters.find(kind); index != std::string_view::npos) {
        return {kControlCharacters[index]};
    }
    switch (kind) {
        case 'x': return ToUtf8(TakeNumber(text, 16, 2, 2));
        case 'u': return ToUtf8(TakeUtf16(text));
        // The zero is already taken, so "\0" alone is a zero byte and "\012" is a line feed.
        case '0': return ToUtf8(TakeNumber(text, 8, 0, 2));
        case 'c':
            if (const char letter = TakeCharacter(text); IsLetter(letter)) {
                return ToUtf8(letter & 0x1F);
            }
            ThrowBadEscape();
        default:
            // Punctuation stands for itself, so "\." gives ".".
            if (IsLetter(kind) || (kind >= '1' && kind <= '9') || kind == '_') {
                ThrowBadEscape();
            }
            return {kind};
    }
}

}  // namespace

std::string Unescape(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        if (const char next = TakeCharacter(text); next == '\\') {
            result += TakeEscape(text);
        } else {
            result += next;
        }
    }
    return result;
}

}  // namespace tarnwick
