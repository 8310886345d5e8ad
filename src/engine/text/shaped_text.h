#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/text/font_face.h"
#include "engine/text/rich_text.h"

namespace tarnwick {

class Font;

/// A text turned into glyphs and cut into the pieces between which a line may break. It does not
/// depend on the room available, so resizing and shrinking to fit never shape again.
struct ShapedText {
    struct Glyph {
        std::shared_ptr<FontFace> face;
        ShapedGlyph shape;
        std::optional<Color> tint;
        std::optional<float> size;    ///< From a size tag.
        std::size_t sourceStart = 0;  ///< In bytes of the original string, tags before it included.
        bool isSpace = false;
    };

    /// Glyphs from `begin` up to `end` that stay on one line if they can.
    struct Word {
        std::size_t begin = 0;
        std::size_t end = 0;
        bool endsLine = false;
    };

    std::shared_ptr<FontFace> mainFace;
    std::vector<Glyph> glyphs;
    std::vector<Word> words;
    std::size_t sourceEnd = 0;
};

ShapedText ShapeText(std::span<const StyledCharacter> characters, Font& font);

}  // namespace tarnwick
