#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

/// One glyph of a shaped run. Distances are in ems, so one shaping serves every size.
struct ShapedGlyph {
    std::uint32_t id = 0;
    std::size_t character = 0;  ///< The first character of the run that it stands for.
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

/// How to rasterise a glyph, in pixels.
struct GlyphRequest {
    std::uint32_t id = 0;
    float size = 0;
    float outline = 0;  ///< Grows the shape by this much on every side.
    float shiftX = 0;   ///< The pen's position within its pixel.

    auto operator<=>(const GlyphRequest&) const = default;
};

/// A glyph's coverage, top row first, and its top left corner as seen from the pen (y upward).
struct GlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// One scalable typeface: shapes text and rasterises glyphs. Main thread only.
class FontFace {
public:
    /// Throws, naming `name`, when the bytes are not a scalable font.
    FontFace(std::string_view name, std::string bytes, int faceIndex = 0);
    /// Reads the bytes where they are, and holds them, so that a font file that stays loaded is not kept twice.
    FontFace(std::string_view name, std::shared_ptr<const std::string> bytes, int faceIndex = 0);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// The height of a capital letter, in ems.
    float CapHeight() const;

    bool Has(char32_t codePoint) const;
    std::vector<ShapedGlyph> Shape(std::u32string_view run) const;
    GlyphBitmap Rasterise(const GlyphRequest& request) const;

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
};

}  // namespace tarnwick
