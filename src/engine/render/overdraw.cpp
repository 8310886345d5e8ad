#include "engine/render/overdraw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ranges>

namespace tarnwick::overdraw {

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

}  // namespace tarnwick::overdraw
