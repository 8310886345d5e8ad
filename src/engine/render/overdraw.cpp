#include "engine/render/overdraw.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <ranges>

namespace tarnwick::overdraw {
namespace {

using Vertex = DrawList::Vertex;

/// Where the holes of one group cut.
struct Holes {
    /// Nothing holed outside.
    PixelRect reach;
    /// Nothing holed shows inside.
    PixelRect whole;
};

/// The last batch that hides every one before it, but where its group's holes may cut it.
struct Cover {
    std::size_t batch = 0;
    PixelRect seenThrough;
    bool isFound = false;
};

/// How many pixels of `area` one texel of a picture of `width` spans along one side, and some more: what filtering
/// one texel may reach into.
float FilterReach(const Rect& area, int width) {
    return 2 * std::max(area.Width() / static_cast<float>(std::max(width, 1)), 1.0F) + 1;
}

/// Whether one quad of four opaque corners is upright and covers the whole target.
bool CoversOpaquely(std::span<const Vertex> quad, Vec2 target) {
    const auto [left, right] = std::ranges::minmax(quad | std::views::transform(&Vertex::x));
    const auto [bottom, top] = std::ranges::minmax(quad | std::views::transform(&Vertex::y));
    const bool upright = std::ranges::all_of(quad, [&](const Vertex& corner) {
        return (corner.x == left || corner.x == right) && (corner.y == bottom || corner.y == top);
    });
    return upright && left <= 0 && bottom <= 0 && right >= target.x && top >= target.y &&
           std::ranges::all_of(quad, [](const Vertex& corner) { return corner.tint.a == 255; });
}

bool IsOpaque(const Picture& picture) {
    return picture.middle.opaque >= 1;
}

int Area(const PixelRect& rect) {
    return static_cast<int>(overdraw::AreaOf(rect));
}

std::span<const Vertex> Vertices(const DrawList& list, const DrawList::Batch& batch) {
    return list.Vertices().subspan(batch.firstVertex, static_cast<std::size_t>(batch.quadCount) * 4);
}

/// Where the corners lie, in pixels.
Rect Area(std::span<const Vertex> corners) {
    const auto [left, right] = std::ranges::minmax(corners | std::views::transform(&Vertex::x));
    const auto [bottom, top] = std::ranges::minmax(corners | std::views::transform(&Vertex::y));
    return {{left, bottom}, {right, top}};
}

/// The pixels that a batch's quads may touch.
PixelRect Bounds(const DrawList& list, const DrawList::Batch& batch) {
    const auto corners = Vertices(list, batch);
    return corners.empty() ? PixelRect{} : PixelsAround(Area(corners));
}

std::map<int, Holes> FindHoles(const DrawList& list, std::span<const Picture> pictures) {
    std::map<int, Holes> holes;
    const std::span<const DrawList::Batch> batches = list.Batches();
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        if (batch.style.blend != BlendMode::Hole) {
            continue;
        }
        Holes found;
        const auto vertices = Vertices(list, batch);
        for (std::size_t first = 0; first < vertices.size(); first += 4) {
            const auto quad = vertices.subspan(first, 4);
            found.reach = Union(found.reach, PixelsAround(Area(quad)));
            const auto whole = WholePictureArea(quad);
            if (whole && std::ranges::all_of(quad, [](const Vertex& corner) { return corner.tint.a == 255; })) {
                const Picture& picture = pictures[index];
                const PixelRect inside =
                    PixelsInside(*whole, picture.middle.opaque, FilterReach(*whole, picture.width));
                if (Area(inside) > Area(found.whole)) {
                    found.whole = inside;
                }
            }
        }
        found.reach = Intersection(found.reach, batch.style.clip);
        found.whole = Intersection(found.whole, batch.style.clip);
        if (IsEmpty(found.reach)) {
            continue;
        }
        const auto [entry, isNew] = holes.try_emplace(batch.style.holeGroup, found);
        if (!isNew) {
            entry->second.reach = Union(entry->second.reach, found.reach);
            if (Area(found.whole) > Area(entry->second.whole)) {
                entry->second.whole = found.whole;
            }
        }
    }
    return holes;
}

/// The pixels amid a batch of one quad that its texture leaves clear.
PixelRect ClearMiddle(const DrawList& list, const DrawList::Batch& batch, const Picture& picture) {
    if (batch.quadCount != 1) {
        return {};
    }
    const auto area = WholePictureArea(Vertices(list, batch));
    if (!area) {
        return {};
    }
    return PixelsInside(*area, picture.middle.clear, FilterReach(*area, picture.width));
}

Cover FindCover(const DrawList& list, std::span<const Picture> pictures, const std::map<int, Holes>& holes) {
    const PixelRect whole{0, 0, list.Width(), list.Height()};
    const std::span<const DrawList::Batch> batches = list.Batches();
    for (std::size_t index = batches.size(); index-- > 0;) {
        const DrawList::Batch& batch = batches[index];
        const bool mayCover = (batch.style.blend == BlendMode::Normal || batch.style.blend == BlendMode::Holed) &&
                              !batch.style.silhouette && batch.style.clip == whole && IsOpaque(pictures[index]);
        if (!mayCover) {
            continue;
        }
        const auto vertices = Vertices(list, batch);
        for (std::size_t first = 0; first < vertices.size(); first += 4) {
            if (CoversOpaquely(vertices.subspan(first, 4), list.Size())) {
                const auto hole = holes.find(batch.style.holeGroup);
                const bool holed = batch.style.blend == BlendMode::Holed && hole != holes.end();
                return {.batch = index, .seenThrough = holed ? hole->second.reach : PixelRect{}, .isFound = true};
            }
        }
    }
    return {};
}

/// Fewer pixels than this amid a batch hide too little of what lies beneath to be worth cutting it for.
constexpr int kLeastCover = 64 * 64;
/// Each further piece that a cut makes costs the rasteriser about as much as painting this many pixels.
constexpr int kPixelsPerPiece = 4 * 1024;
/// Opaque parts of quads smaller than this, in pixels, are too small to count even with others beside them.
constexpr float kLeastJoined = 4 * 4;

/// One upright quad, and the part of its texture that it shows, `uv.min` at `area.min`, however flipped.
struct Upright {
    Rect area;
    Rect uv;
};

std::optional<Upright> UprightQuad(std::span<const Vertex> quad) {
    const Rect area = Area(quad);
    if (area.IsEmpty()) {
        return std::nullopt;
    }
    std::array<std::optional<float>, 4> coordinates;  // u at left and right, v at bottom and top
    unsigned corners = 0;
    const auto agree = [](std::optional<float>& known, float value) {
        if (known && *known != value) {
            return false;
        }
        known = value;
        return true;
    };
    for (const Vertex& corner : quad) {
        const bool isRight = corner.x == area.max.x;
        const bool isTop = corner.y == area.max.y;
        if ((!isRight && corner.x != area.min.x) || (!isTop && corner.y != area.min.y) ||
            !agree(coordinates[isRight ? 1 : 0], corner.u) || !agree(coordinates[isTop ? 3 : 2], corner.v)) {
            return std::nullopt;
        }
        corners |= 1U << ((isRight ? 1U : 0U) + (isTop ? 2U : 0U));
    }
    // A repeated corner makes a triangle.
    if (corners != 0b1111) {
        return std::nullopt;
    }
    return Upright{area, {{*coordinates[0], *coordinates[2]}, {*coordinates[1], *coordinates[3]}}};
}

/// How far filtering reaches, in texels, into a picture drawn at `detail` pixels to a texel: a texel around the point
/// sampled, and some more for rounding; squeezed, two texels of the coarser of the two mipmap levels blended there.
float FilterTexels(float detail) {
    return detail >= 1 ? 2 : 2 + 4 / detail;
}

/// How many pixels of the quad one texel of the picture spans, along the side where it spans fewest.
float DetailOf(const Upright& quad, const Picture& picture) {
    const Vec2 texels{static_cast<float>(std::max(picture.width, 1)), static_cast<float>(std::max(picture.height, 1))};
    float detail = std::numeric_limits<float>::infinity();
    for (const int axis : {0, 1}) {
        if (const float shown = std::abs(quad.uv.max[axis] - quad.uv.min[axis]) * texels[axis]; shown > 0) {
            detail = std::min(detail, (quad.area.max[axis] - quad.area.min[axis]) / shown);
        }
    }
    return detail;
}

/// The part of the quad's area that shows only opaque texels, filtering `reach` texels into the picture.
Rect OpaqueArea(const Upright& quad, const Picture& picture, float reach) {
    Rect opaque{{0, 0}, {1, 1}};
    if (const float share = picture.middle.opaque; share < 1) {
        const Vec2 half{share / 2 - reach / static_cast<float>(std::max(picture.width, 1)),
                        share / 2 - reach / static_cast<float>(std::max(picture.height, 1))};
        if (half.x <= 0 || half.y <= 0) {
            return {};
        }
        opaque = {Vec2{0.5F, 0.5F} - half, Vec2{0.5F, 0.5F} + half};
    }
    Rect area = quad.area;
    for (const int axis : {0, 1}) {
        const float from = quad.uv.min[axis];
        const float to = quad.uv.max[axis];
        if (from == to) {
            if (from < opaque.min[axis] || from > opaque.max[axis]) {
                return {};
            }
            continue;
        }
        const float atMin = (opaque.min[axis] - from) / (to - from);
        const float atMax = (opaque.max[axis] - from) / (to - from);
        const float start = std::max(std::min(atMin, atMax), 0.0F);
        const float end = std::min(std::max(atMin, atMax), 1.0F);
        if (end <= start) {
            return {};
        }
        // Where the quad is opaque to its edge, the edge is kept as it is, so that it meets its neighbour's exactly.
        const float length = quad.area.max[axis] - quad.area.min[axis];
        if (start > 0) {
            area.min[axis] = quad.area.min[axis] + start * length;
        }
        if (end < 1) {
            area.max[axis] = quad.area.min[axis] + end * length;
        }
    }
    return area;
}

/// Whether two rectangles together make one, their union.
bool Joins(const Rect& one, const Rect& other) {
    const bool sameColumn =
        one.min.x == other.min.x && one.max.x == other.max.x && one.max.y >= other.min.y && other.max.y >= one.min.y;
    const bool sameRow =
        one.min.y == other.min.y && one.max.y == other.max.y && one.max.x >= other.min.x && other.max.x >= one.min.x;
    return sameColumn || sameRow;
}

float AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

/// Whether every quad of the batch paints over what lies beneath where its texels are opaque.
bool Overpaints(const DrawList& list, const DrawList::Batch& batch) {
    return batch.style.blend == BlendMode::Normal && !batch.style.silhouette &&
           std::ranges::all_of(Vertices(list, batch), [](const Vertex& corner) { return corner.tint.a == 255; });
}

/// A part of the screen that one batch or more paint over wholly.
struct Painted {
    Rect area;
    /// Where the batches that paint it draw.
    PixelRect clip;
};

/// The areas amid the batch's quads where their part of its picture is opaque.
std::vector<Rect> OpaqueAreas(const DrawList& list, const DrawList::Batch& batch, const Picture& picture) {
    std::vector<Rect> areas;
    if (picture.middle.opaque <= 0 || !Overpaints(list, batch)) {
        return areas;
    }
    const auto vertices = Vertices(list, batch);
    std::vector<Upright> quads;
    for (std::size_t first = 0; first < vertices.size(); first += 4) {
        if (const auto quad = UprightQuad(vertices.subspan(first, 4))) {
            quads.push_back(*quad);
        }
    }
    // The coarsest level that any pixel may sample comes of the quad squeezed most, unless the batch is sampled at full
    // detail. Reaching as far into every quad, the opaque parts of a stretched panel's quads meet, and make one
    // rectangle.
    float detail = 1;
    for (const Upright& quad : quads) {
        detail = batch.avoidsMipmaps || !picture.mipmapped ? detail : std::min(detail, DetailOf(quad, picture));
    }
    for (const Upright& quad : quads) {
        if (const Rect area = OpaqueArea(quad, picture, FilterTexels(detail)); AreaOf(area) >= kLeastJoined) {
            areas.push_back(area);
        }
    }
    return areas;
}

/// Adds one, joined with those that make one rectangle with it: the middle of a stretched panel and the edges beside
/// it, or the tiles of a board.
void AddCover(std::vector<Painted>& covers, Painted cover) {
    for (bool joined = true; joined;) {
        joined = false;
        for (auto other = covers.begin(); other != covers.end(); ++other) {
            if (other->clip == cover.clip && Joins(other->area, cover.area)) {
                cover.area = cover.area.Union(other->area);
                covers.erase(other);
                joined = true;
                break;
            }
        }
    }
    covers.push_back(cover);
}

/// The pixels of a cover that are sure to be painted, if there are enough to count.
PixelRect PaintedPixels(const Painted& cover) {
    // Only the pixels wholly inside are.
    const PixelRect inside =
        Intersection({static_cast<int>(std::ceil(cover.area.min.x)), static_cast<int>(std::ceil(cover.area.min.y)),
                      static_cast<int>(std::floor(cover.area.max.x)), static_cast<int>(std::floor(cover.area.max.y))},
                     cover.clip);
    return Area(inside) >= kLeastCover ? inside : PixelRect{};
}

/// For each batch, what the batches after it paint over wholly, where that is enough to count.
std::vector<std::vector<PixelRect>> FindLaterCovers(const DrawList& list, std::span<const Picture> pictures) {
    const std::span<const DrawList::Batch> batches = list.Batches();
    std::vector<std::vector<PixelRect>> later(batches.size());
    std::vector<Painted> covers;
    for (std::size_t index = batches.size(); index-- > 0;) {
        for (const Painted& cover : covers) {
            if (const PixelRect painted = PaintedPixels(cover); !IsEmpty(painted)) {
                later[index].push_back(painted);
            }
        }
        for (const Rect& area : OpaqueAreas(list, batches[index], pictures[index])) {
            AddCover(covers, {area, batches[index].style.clip});
        }
    }
    return later;
}

/// The parts of `clip` that no later batch paints over, leaving a part where cutting it out would cost more pieces than
/// it saves pixels.
std::vector<PixelRect> Uncovered(const PixelRect& clip, std::span<const PixelRect> laterCovers) {
    std::vector<PixelRect> parts;
    if (!IsEmpty(clip)) {
        parts.push_back(clip);
    }
    for (const PixelRect& cover : laterCovers) {
        if (IsEmpty(cover)) {
            continue;
        }
        std::vector<PixelRect> cut;
        for (const PixelRect& part : parts) {
            const int hidden = Area(Intersection(part, cover));
            std::vector<PixelRect> rest = Without(part, cover);
            const auto morePieces = static_cast<int>(rest.size()) - 1;
            if (hidden > 0 && hidden >= kPixelsPerPiece * morePieces) {
                cut.insert(cut.end(), rest.begin(), rest.end());
            } else {
                cut.push_back(part);
            }
        }
        parts = std::move(cut);
    }
    // Cut by one cover after another, a strip beside them falls into pieces that make one rectangle again.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t one = 0; one < parts.size() && !joined; ++one) {
            for (std::size_t other = one + 1; other < parts.size() && !joined; ++other) {
                const PixelRect& a = parts[one];
                const PixelRect& b = parts[other];
                const bool column = a.left == b.left && a.right == b.right && (a.top == b.bottom || b.top == a.bottom);
                const bool row = a.bottom == b.bottom && a.top == b.top && (a.right == b.left || b.right == a.left);
                if (column || row) {
                    parts[one] = Union(a, b);
                    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(other));
                    joined = true;
                }
            }
        }
    }
    return parts;
}

/// Whether nothing shows through the batch's quads.
bool HidesBeneath(const DrawList& list, const DrawList::Batch& batch, const Picture& picture, bool holed) {
    const bool blendsOver = batch.style.blend == BlendMode::Normal || (batch.style.blend == BlendMode::Holed && !holed);
    return blendsOver && IsOpaque(picture) &&
           std::ranges::all_of(Vertices(list, batch), [](const Vertex& vertex) { return vertex.tint.a == 255; });
}

}  // namespace

bool IsEmpty(const PixelRect& rect) {
    return rect.right <= rect.left || rect.top <= rect.bottom;
}

PixelRect Intersection(const PixelRect& one, const PixelRect& other) {
    return {std::max(one.left, other.left), std::max(one.bottom, other.bottom), std::min(one.right, other.right),
            std::min(one.top, other.top)};
}

std::int64_t AreaOf(const PixelRect& rect) {
    return IsEmpty(rect)
               ? 0
               : static_cast<std::int64_t>(rect.right - rect.left) * static_cast<std::int64_t>(rect.top - rect.bottom);
}

PixelRect Union(const PixelRect& one, const PixelRect& other) {
    if (IsEmpty(one)) {
        return other;
    }
    if (IsEmpty(other)) {
        return one;
    }
    return {std::min(one.left, other.left), std::min(one.bottom, other.bottom), std::max(one.right, other.right),
            std::max(one.top, other.top)};
}

std::vector<PixelRect> Without(const PixelRect& rect, const PixelRect& removed) {
    const PixelRect cut = Intersection(rect, removed);
    if (IsEmpty(cut)) {
        return IsEmpty(rect) ? std::vector<PixelRect>{} : std::vector{rect};
    }
    std::vector<PixelRect> pieces;
    for (const PixelRect& piece :
         {PixelRect{rect.left, rect.bottom, rect.right, cut.bottom},
          PixelRect{rect.left, cut.top, rect.right, rect.top}, PixelRect{rect.left, cut.bottom, cut.left, cut.top},
          PixelRect{cut.right, cut.bottom, rect.right, cut.top}}) {
        if (!IsEmpty(piece)) {
            pieces.push_back(piece);
        }
    }
    return pieces;
}

Middle Premultiply(Pixels& pixels) {
    const int width = pixels.Width();
    const int height = pixels.Height();
    const auto scale = [](std::uint8_t& channel, int alpha) { channel = (channel * alpha + 127) / 255; };
    // Distances from the middle to the nearer edge of a texel are counted in half texels, so that they stay whole
    // numbers. Searching outwards from the middle of a row stops at the first texel that answers, which is soon for
    // most pictures.
    const auto nearest = [&](std::span<const Color32> row, auto answers) {
        for (int left = (width - 1) / 2, right = width / 2; left >= 0; --left, ++right) {
            if (answers(row[left]) || answers(row[right])) {
                return std::max(std::abs(2 * left + 1 - width) - 1, 0);
            }
        }
        return width;
    };
    // Most rows of most pictures are opaque throughout, which a pass that only reads, a word at a time, finds at the
    // speed of memory.
    const auto isOpaqueRow = [](std::span<const Color32> row) {
        auto every = ~std::uint32_t{0};
        for (const Color32 texel : row) {
            every &= std::bit_cast<std::uint32_t>(texel);
        }
        return std::bit_cast<Color32>(every).a == 255;
    };
    Middle middle{1, 1};
    for (int y = 0; y < height; ++y) {
        const std::span<Color32> row = pixels.Row(y);
        const bool isOpaque = isOpaqueRow(row);
        if (!isOpaque) {
            for (Color32& pixel : row) {
                if (pixel.a != 255) {
                    scale(pixel.r, pixel.a);
                    scale(pixel.g, pixel.a);
                    scale(pixel.b, pixel.a);
                }
            }
        }
        const float across =
            static_cast<float>(std::max(std::abs(2 * y + 1 - height) - 1, 0)) / static_cast<float>(height);
        const auto share = [&](int distance) {
            return std::max(across, static_cast<float>(distance) / static_cast<float>(width));
        };
        if (!isOpaque) {
            middle.opaque = std::min(middle.opaque, share(nearest(row, [](Color32 texel) { return texel.a != 255; })));
        }
        if (const int unclear = nearest(row, [](Color32 texel) { return texel.a != 0; }); unclear < width) {
            middle.clear = std::min(middle.clear, share(unclear));
        }
    }
    return width == 0 || height == 0 ? Middle{} : middle;
}

std::optional<Rect> WholePictureArea(std::span<const DrawList::Vertex> quad) {
    const auto [left, right] = std::ranges::minmax(quad | std::views::transform(&DrawList::Vertex::x));
    const auto [bottom, top] = std::ranges::minmax(quad | std::views::transform(&DrawList::Vertex::y));
    const bool isWhole = std::ranges::all_of(quad, [&](const DrawList::Vertex& corner) {
        return (corner.x == left || corner.x == right) && (corner.y == bottom || corner.y == top) &&
               (corner.u == 0 || corner.u == 1) && (corner.v == 0 || corner.v == 1);
    });
    if (!isWhole || right <= left || top <= bottom) {
        return std::nullopt;
    }
    return Rect{{left, bottom}, {right, top}};
}

PixelRect PixelsAround(const Rect& area) {
    if (area.IsEmpty()) {
        return {};
    }
    return {static_cast<int>(std::floor(area.min.x)) - 1, static_cast<int>(std::floor(area.min.y)) - 1,
            static_cast<int>(std::ceil(area.max.x)) + 1, static_cast<int>(std::ceil(area.max.y)) + 1};
}

PixelRect PixelsInside(const Rect& area, float share, float margin) {
    const Vec2 half = area.Size() * (share / 2) - Vec2{margin, margin};
    if (half.x <= 0 || half.y <= 0) {
        return {};
    }
    const Vec2 middle = area.Center();
    return {static_cast<int>(std::ceil(middle.x - half.x)), static_cast<int>(std::ceil(middle.y - half.y)),
            static_cast<int>(std::floor(middle.x + half.x)), static_cast<int>(std::floor(middle.y + half.y))};
}

PixelRect OpaquePixels(const DrawList& list, const DrawList::Batch& batch, const Picture& picture) {
    std::vector<Painted> covers;
    for (const Rect& area : OpaqueAreas(list, batch, picture)) {
        AddCover(covers, {area, batch.style.clip});
    }
    PixelRect largest;
    for (const Painted& cover : covers) {
        if (const PixelRect painted = PaintedPixels(cover); Area(painted) > Area(largest)) {
            largest = painted;
        }
    }
    return largest;
}

bool PaintsWhole(const DrawList& list, std::span<const Picture> pictures) {
    // Every pixel is the cover's, or that of a later batch that paints it over with opaque texels.
    const Cover cover = FindCover(list, pictures, FindHoles(list, pictures));
    return cover.isFound && IsEmpty(cover.seenThrough);
}

std::vector<Piece> Plan(const DrawList& list, std::span<const Picture> pictures) {
    const std::map<int, Holes> holes = FindHoles(list, pictures);
    const std::span<const DrawList::Batch> batches = list.Batches();
    const Cover cover = FindCover(list, pictures, holes);
    const std::vector<std::vector<PixelRect>> laterCovers = FindLaterCovers(list, pictures);
    std::vector<Piece> pieces;
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        if (batch.style.blend == BlendMode::Hole) {
            continue;
        }
        // Cut down to where its quads are, a batch falls into fewer pieces, each of which costs the rasteriser.
        PixelRect bounds = Intersection(batch.style.clip, Bounds(list, batch));
        if (index < cover.batch) {
            bounds = Intersection(bounds, cover.seenThrough);
        }
        const PixelRect clear = ClearMiddle(list, batch, pictures[index]);
        const auto add = [&](const PixelRect& part, bool holed) {
            const bool hidesBeneath = HidesBeneath(list, batch, pictures[index], holed);
            for (const PixelRect& piece : Without(part, clear)) {
                pieces.push_back({&batch, piece, holed, hidesBeneath});
            }
        };
        const auto hole = holes.find(batch.style.holeGroup);
        for (const PixelRect& clip : Uncovered(bounds, laterCovers[index])) {
            if (batch.style.blend != BlendMode::Holed || hole == holes.end()) {
                add(clip, false);
                continue;
            }
            // Away from the holes, a holed graphic is an ordinary one, which costs half as much, and where they cut it
            // whole it is not drawn at all.
            for (const PixelRect& part : Without(clip, hole->second.reach)) {
                add(part, false);
            }
            for (const PixelRect& part : Without(Intersection(clip, hole->second.reach), hole->second.whole)) {
                add(part, true);
            }
        }
    }
    return pieces;
}

}  // namespace tarnwick::overdraw
