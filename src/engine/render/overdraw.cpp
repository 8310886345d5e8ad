#include "engine/render/overdraw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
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
    return IsEmpty(rect) ? 0 : (rect.right - rect.left) * (rect.top - rect.bottom);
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
                return {.batch = index, .seenThrough = holed ? hole->second.reach : PixelRect{}};
            }
        }
    }
    return {};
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
    Middle middle{1, 1};
    for (int y = 0; y < height; ++y) {
        const std::span<Color32> row = pixels.Row(y);
        bool isOpaque = true;
        for (Color32& pixel : row) {
            if (pixel.a != 255) {
                scale(pixel.r, pixel.a);
                scale(pixel.g, pixel.a);
                scale(pixel.b, pixel.a);
                isOpaque = false;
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

std::vector<Piece> Plan(const DrawList& list, std::span<const Picture> pictures) {
    const std::map<int, Holes> holes = FindHoles(list, pictures);
    const std::span<const DrawList::Batch> batches = list.Batches();
    const Cover cover = FindCover(list, pictures, holes);
    std::vector<Piece> pieces;
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        if (batch.style.blend == BlendMode::Hole) {
            continue;
        }
        // Cut down to where its quads are, a batch falls into fewer pieces, each of which costs the rasteriser.
        PixelRect clip = Intersection(batch.style.clip, Bounds(list, batch));
        if (index < cover.batch) {
            clip = Intersection(clip, cover.seenThrough);
        }
        const PixelRect clear = ClearMiddle(list, batch, pictures[index]);
        const auto add = [&](const PixelRect& part, bool holed) {
            const bool hidesBeneath = HidesBeneath(list, batch, pictures[index], holed);
            for (const PixelRect& piece : Without(part, clear)) {
                pieces.push_back({&batch, piece, holed, hidesBeneath});
            }
        };
        const auto hole = holes.find(batch.style.holeGroup);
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
    return pieces;
}

}  // namespace tarnwick::overdraw
