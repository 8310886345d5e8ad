#pragma once

#include <limits>
#include <vector>

#include "engine/math/vec.h"
#include "engine/text/shaped_text.h"

namespace tarnwick {

struct TextLine {
    /// The byte offset in the original string, tags included. Tags between two lines open the second.
    std::size_t start = 0;
    float width = 0;  ///< Without trailing spaces.
    float height = 0;
};

struct TextLayoutSettings {
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    float fontSize = 0;
    float tagScale = 1;  ///< Multiplies the sizes that tags give.
    float lineSpacing = 1;
    float letterSpacing = 0;  ///< In ems.
    float wrapWidth = kUnlimited;

    bool operator==(const TextLayoutSettings&) const = default;
};

/// A text broken into lines.
struct TextLayout {
    struct PlacedGlyph {
        std::size_t index = 0;  ///< Into the shaped text's glyphs.
        std::size_t line = 0;
        Vec2 pen;  ///< From the start of its line and the top of the text, y upward.
        float size = 0;
    };

    std::vector<TextLine> lines;
    std::vector<PlacedGlyph> glyphs;  ///< Spaces are left out.
    Vec2 size;
    bool splitsWord = false;  ///< A word was wider than a whole line.

    /// From the top left corner of a box to the origin of a line's pens, once the text is aligned in it.
    Vec2 LineOffset(std::size_t line, Vec2 box, Vec2 leadingShare) const {
        return Vec2{box.x - lines[line].width, size.y - box.y} * leadingShare;
    }
};

TextLayout LayOutText(const ShapedText& text, const TextLayoutSettings& settings);

/// Uses the largest font size from `settings.fontSize` down to `minSize` at which the text fits the
/// box with no word split.
TextLayout LayOutTextToFit(const ShapedText& text, const TextLayoutSettings& settings, Vec2 box, float minSize);

}  // namespace tarnwick
