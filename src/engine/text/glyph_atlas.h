#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/math/rect.h"
#include "engine/text/font_face.h"

namespace tarnwick {

class Texture;

/// A rasterised glyph: white, with its coverage as alpha.
struct AtlasGlyph {
    std::shared_ptr<Texture> page;  ///< Null for a glyph with nothing to draw.
    Rect uv;
    Rect bounds;  ///< In pixels from the pen.
};

/// Rasterises glyphs on demand and packs them into pages. When it has filled too many it starts afresh;
/// an old page lives on for as long as a text draws from it. Once drawn, a page is kept in video memory alone, and
/// each new glyph is uploaded by itself.
class GlyphAtlas {
public:
    const AtlasGlyph& Get(const std::shared_ptr<FontFace>& face, const GlyphRequest& request);

    /// The page being filled; null before the first glyph.
    const std::shared_ptr<Texture>& CurrentPage() const { return _page; }

private:
    AtlasGlyph Pack(const GlyphBitmap& bitmap);
    void MakeRoom(int width, int height);

    std::map<std::pair<std::shared_ptr<FontFace>, GlyphRequest>, AtlasGlyph> _glyphs;
    std::shared_ptr<Texture> _page;
    int _pageCount = 0;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
};

}  // namespace tarnwick
