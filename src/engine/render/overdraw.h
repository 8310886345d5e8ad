#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace tarnwick::overdraw {

// What the batcher needs to leave unpainted the pixels that nobody would see. A machine without a graphics processor
// pays for every pixel of every layer, seen or not. It knows nothing of OpenGL: what it needs of a texture is told.

bool IsEmpty(const PixelRect& rect);
PixelRect Intersection(const PixelRect& one, const PixelRect& other);
PixelRect Union(const PixelRect& one, const PixelRect& other);
/// How many pixels the rectangle covers.
std::int64_t AreaOf(const PixelRect& rect);
/// What is left of `rect` once `removed` is taken out, in at most four pieces.
std::vector<PixelRect> Without(const PixelRect& rect, const PixelRect& removed);

/// How large a part of a picture, along each side and around its middle, is wholly opaque, and how large wholly clear.
struct Middle {
    float opaque = 0;
    float clear = 0;
};

/// Premultiplies a picture's texels by their alpha, as they are uploaded, and measures its middle on the way.
Middle Premultiply(Pixels& pixels);

/// Where one quad lies in pixels, if it is upright and shows the whole of its texture, however flipped.
std::optional<Rect> WholePictureArea(std::span<const DrawList::Vertex> quad);
/// The whole pixels that touch `area`, and one more around them for filtering.
PixelRect PixelsAround(const Rect& area);
/// The whole pixels inside the part `share` of `area` around its middle, `margin` pixels in from its edges. Empty if
/// there are none.
PixelRect PixelsInside(const Rect& area, float share, float margin);

/// A batch's texture as it was uploaded.
struct Picture {
    /// What its texels show around their middle.
    Middle middle;
    /// Its texels along each side, which tells how far filtering reaches.
    int width = 0;
    int height = 0;
    /// Whether its batch is sampled through mipmaps, which reach further into it where it is squeezed.
    bool mipmapped = true;
};

/// A batch, or a part of it, to draw.
struct Piece {
    const DrawList::Batch* batch;
    PixelRect clip;
    /// Cut by the holes of its group, which must be drawn first.
    bool holed;
    /// Nothing shows through it, so it need not blend.
    bool hidesBeneath;

    bool operator==(const Piece&) const = default;
};

/// The pixels that one batch paints over wholly, whatever lay beneath: those amid its quads where their part of the
/// picture is opaque, as the middle of a stretched panel is. Empty if there are too few for it to count.
PixelRect OpaquePixels(const DrawList& list, const DrawList::Batch& batch, const Picture& picture);

/// Whether what `Plan` draws paints every pixel of the target over, whatever lay there before, so that clearing it
/// first would be wasted.
bool PaintsWhole(const DrawList& list, std::span<const Picture> pictures);

/// What to draw of each batch, back to front, leaving out what nobody will see. `pictures` has one for each of the
/// list's batches.
std::vector<Piece> Plan(const DrawList& list, std::span<const Picture> pictures);

}  // namespace tarnwick::overdraw
