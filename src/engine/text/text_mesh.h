#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"

namespace tarnwick {

/// One glyph's picture, placed in pixels from the top left corner of the text's box.
struct GlyphQuad {
    AtlasGlyph glyph;
    Color color;
    /// Takes the colour of the text itself, and not just its alpha.
    bool takesTextColor = false;
};

/// What turns a laid-out text into pixels.
struct TextMeshSettings {
    Vec2 box;
    Vec2 leadingShare;  ///< See `LeadingShare`.
    float pixelsPerUnit = 1;
    TextOutline outline;
    TextShadow shadow;

    bool operator==(const TextMeshSettings&) const = default;
};

/// The shadows, then the outlines, then the letters, each on whole pixels.
std::vector<GlyphQuad> BuildTextMesh(const ShapedText& text, const TextLayout& layout, const TextMeshSettings& settings,
                                     GlyphAtlas& atlas);

/// Chooses the pixels per unit at which a text is rasterised: exactly the screen's while the text rests, and as
/// few different ones as look right while it grows or shrinks.
class RasterScale {
public:
    float Choose(float onScreen, std::int64_t frame);

private:
    float _chosen = 0;
    float _lastOnScreen = 0;
    std::int64_t _lastFrame = -2;
};

}  // namespace tarnwick
