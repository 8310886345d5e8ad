#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace tarnwick {

/// What the tags around a character ask for.
struct Markup {
    bool bold = false;
    bool italic = false;
    std::optional<Color> tint;
    std::optional<float> size;
};

/// A character to be shown.
struct StyledCharacter {
    char32_t codePoint = 0;
    std::size_t sourceEnd = 0;  ///< The byte offset just past it in the original string.
    Markup style;
};

/// Gives the colour that a `color=` tag's value stands for, if any.
using ColorResolver = std::function<std::optional<Color>(std::string_view)>;

/// Reads nested `<b>`, `<i>`, `<color=…>` and `<size=…>` tags. Whatever is not such a tag, or closes
/// none, is shown as it stands; a tag left open lasts to the end.
std::vector<StyledCharacter> ParseRichText(std::string_view text, const ColorResolver& resolveColor);

/// The first `count` characters that `ParseRichText` finds, in the tags around them, and then a closing tag for
/// each tag still open, innermost first: a part of a text that reads on its own. The whole text when it has no
/// more than `count` characters.
std::string RichTextPrefix(std::string_view text, std::size_t count, const ColorResolver& resolveColor);

/// Reads the text without looking for tags.
std::vector<StyledCharacter> ParsePlainText(std::string_view text);

}  // namespace tarnwick
