/*
 * Caches rasterised glyphs by face and request, and packs new ones into square pages. Get looks a
 * glyph up and on a miss has Pack copy it into the current page, where MakeRoom has first found a
 * place. Pages fill in shelves: glyphs go side by side, and a new shelf starts above the tallest
 * one.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace tarnwick {
namespace {

constexpr int kPageSize = 512;
constexpr int kMaxPages = 24;
/// Empty texels around a glyph, which keep its edges smooth when it is turned or scaled.
constexpr int kMargin = 1;

Pixels ToPixels(const GlyphBitmap& bitmap) {
    Pixels pixels(bitmap.width + 2 * kMargin, bitmap.height + 2 * kMargin);
    auto coverage = bitmap.coverage.begin();
    // Coverage starts with the top row while row 0 of the pixels is the bottom one, so rows are
    // filled downwards.
    for (int y = bitmap.height - 1; y >= 0; --y) {
        for (Color32& texel : pixels.Row(y + kMargin).subspan(kMargin, bitmap.width)) {
            texel = {255, 255, 255, *coverage++};
        }
    }
    return pixels;
}

Rect ScaledRect(int x, int y, const Pixels& block, float scale) {
    const auto scaled = [&](int a, int b) { return Vec2{static_cast<float>(a), static_cast<float>(b)} * scale; };
    return Rect::FromSize(scaled(x, y), scaled(block.Width(), block.Height()));
}

}  // namespace

const AtlasGlyph& GlyphAtlas::Get(const std::shared_ptr<FontFace>& face, const GlyphRequest& request) {
    if (const auto known = _glyphs.find({face, request}); known != _glyphs.end()) {
        return known->second;
    }
    const GlyphBitmap bitmap = face->Rasterise(request);
    AtlasGlyph glyph = bitmap.coverage.empty() ? AtlasGlyph{} : Pack(bitmap);
    // Stored after Pack, which may clear the map. The reference lasts until a later call clears
    // it; adding other glyphs does not move it. Blank glyphs are stored too, so they are not
    // rasterised again.
    return _glyphs[{face, request}] = std::move(glyph);
}

AtlasGlyph GlyphAtlas::Pack(const GlyphBitmap& bitmap) {
    const Pixels pixels = ToPixels(bitmap);
    MakeRoom(pixels.Width(), pixels.Height());
    _page->SetPixels(_shelfX, _shelfY, pixels);
    // Pages are square, so the width scales both axes. For the bounds, a top of 9 and a height of
    // 12 put the lower edge at -3, or -4 with the margin.
    AtlasGlyph glyph{_page, ScaledRect(_shelfX, _shelfY, pixels, 1 / static_cast<float>(_page->Width())),
                     ScaledRect(bitmap.left - kMargin, bitmap.top - bitmap.height - kMargin, pixels, 1)};
    _shelfX += pixels.Width();
    _shelfHeight = std::max(_shelfHeight, pixels.Height());
    return glyph;
}

void GlyphAtlas::MakeRoom(int width, int height) {
    // On a page 512 wide, a block of 20 at 500 would end at 520, so it opens the next shelf.
    if (_page && _shelfX + width > _page->Width()) {
        _shelfY += std::exchange(_shelfHeight, 0);
        _shelfX = 0;
    }
    if (_page && width <= _page->Width() && _shelfY + height <= _page->Height()) {
        return;
    }
    if (++_pageCount > kMaxPages) {
        _glyphs.clear();
        _pageCount = 1;
    }
    // A glyph larger than the usual page gets a page of its own size.
    const int size = std::max({kPageSize, width, height});
    _page = std::make_shared<Texture>(Pixels(size, size), Texture::Access::DrawOnly);
    _shelfX = _shelfY = _shelfHeight = 0;
}

}  // namespace tarnwick
