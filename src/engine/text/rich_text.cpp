/*
 * Splits a string into characters with the markup that applies to each, and cuts marked-up text
 * short without breaking its tags. Both rich text functions walk the bytes in the same way:
 * TagStack tries to read a tag at the offset, and if there is none, one character is taken from
 * there. They therefore agree on what counts as a character.
 */
#include "engine/text/rich_text.h"

#include <charconv>

#include "engine/text/unicode.h"

namespace tarnwick {
namespace {

constexpr int kLargestSize = 1000;

std::optional<float> ParseSize(std::string_view text) {
    int size = 0;
    const char* end = text.data() + text.size();
    const bool isNumber = std::from_chars(text.data(), end, size).ptr == end;
    // The whole value must be a number from 1 to 1000: "12px" stops before the end. Empty or
    // overflowing input leaves the size at 0, which is refused as well.
    return isNumber && size > 0 && size <= kLargestSize ? std::optional(static_cast<float>(size)) : std::nullopt;
}

std::string_view Unquote(std::string_view value) {
    const bool isQuoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

/// The open tags, innermost last.
class TagStack {
public:
    explicit TagStack(const ColorResolver& resolveColor) : _resolveColor(resolveColor) {}

    Markup Current() const { return _tags.empty() ? Markup{} : _tags.back().style; }

    /// Moves `offset` past the tag that starts there; false, and `offset` unmoved, when no tag starts there.
    bool Read(std::string_view text, std::size_t& offset) {
        // The offset must lie inside the text. In "<<b>" the first bracket yields "<b", which is
        // no tag, so it is shown, and the real tag is read at the next offset.
        const std::size_t close = text[offset] == '<' ? text.find('>', offset) : std::string_view::npos;
        if (close == std::string_view::npos || !Apply(text.substr(offset + 1, close - offset - 1))) {
            return false;
        }
        offset = close + 1;
        return true;
    }

    /// What closes the open tags, innermost first.
    std::string Closing() const {
        std::string closing;
        for (auto tag = _tags.rbegin(); tag != _tags.rend(); ++tag) {
            closing.append("</").append(tag->name).append(">");
        }
        return closing;
    }

private:
    struct OpenTag {
        // A view into the parsed text, which must outlive the stack.
        std::string_view name;
        Markup style;
    };

    /// Takes what stands between the brackets; false when that is no tag.
    bool Apply(std::string_view tag) { return tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag); }

    bool Open(std::string_view tag) {
        const std::string_view name = tag.substr(0, tag.find('='));
        // For "size=20" the value starts at 5. A tag without "=" has a name as long as itself, and
        // the minimum keeps the start within it, giving an empty value.
        const std::string_view value = Unquote(tag.substr(std::min(name.size() + 1, tag.size())));
        // Each tag stores the full style, with that of the tags around it. Closing it therefore
        // needs no undoing: the entry below already holds the earlier style.
        Markup style = Current();
        bool isValid = true;
        // Compares the whole tag, so a "b" or "i" with a value is not accepted.
        if (tag == "b") {
            style.bold = true;
        } else if (tag == "i") {
            style.italic = true;
        } else if (name == "color") {
            style.tint = _resolveColor(value);
            isValid = style.tint.has_value();
        } else if (name == "size") {
            style.size = ParseSize(value);
            isValid = style.size.has_value();
        } else {
            isValid = false;
        }
        if (isValid) {
            _tags.push_back({name, style});
        }
        return isValid;
    }

    bool Close(std::string_view name) {
        // Only the innermost tag can be closed. In "<b><i>x</b>" the last tag does not match "i"
        // and is shown as text.
        if (_tags.empty() || _tags.back().name != name) {
            return false;
        }
        _tags.pop_back();
        return true;
    }

    const ColorResolver& _resolveColor;
    std::vector<OpenTag> _tags;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, const ColorResolver& resolveColor) {
    std::vector<StyledCharacter> characters;
    TagStack tags(resolveColor);
    for (std::size_t offset = 0; offset < text.size();) {
        if (!tags.Read(text, offset)) {
            // Read in a statement of its own, because it moves the offset to the character's end,
            // which the next line stores.
            const char32_t codePoint = Unicode::Next(text, offset);
            characters.push_back({codePoint, offset, tags.Current()});
        }
    }
    return characters;
}

// Notes the cut and the closing tags at the last character wanted, but cuts only when a further
// character turns up. With "<b>ab</b>c" and a count of 1, the cut is at byte 4 and the result is
// "<b>a</b>". A count of 0 gives an empty string as soon as there is a character to leave out.
std::string RichTextPrefix(std::string_view text, std::size_t count, const ColorResolver& resolveColor) {
    TagStack tags(resolveColor);
    std::size_t shown = 0;
    std::size_t end = 0;
    std::string closing;
    for (std::size_t offset = 0; offset < text.size();) {
        if (tags.Read(text, offset)) {
            continue;
        }
        // Tags between the last character shown and the next are left out, so that no empty pair is added.
        if (shown == count) {
            return std::string(text.substr(0, end)) + closing;
        }
        Unicode::Next(text, offset);
        if (++shown == count) {
            end = offset;
            closing = tags.Closing();
        }
    }
    return std::string(text);
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t codePoint = Unicode::Next(text, offset);
        characters.push_back({codePoint, offset, {}});
    }
    return characters;
}

}  // namespace tarnwick
