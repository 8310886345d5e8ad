#include "engine/render/draw_list.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace tarnwick {
namespace {

Color32 Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lrint(Clamp01(value) * 255)); };
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(alpha)};
}

float Area(const std::array<Vec2, 4>& quad) {
    const Vec2 a = quad[2] - quad[0];
    const Vec2 b = quad[3] - quad[1];
    return std::abs(a.x * b.y - a.y * b.x) / 2;
}

/// Whether each corner lies a whole number of pixels from its texel, as far along each side as the texels are, in
/// the same or the mirrored direction.
bool IsTexelForPixel(std::span<const DrawList::Vertex, 4> corners, Vec2 texels) {
    std::array<Vec2, 4> pixels;
    std::array<Vec2, 4> uvs;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        pixels[corner] = {corners[corner].x, corners[corner].y};
        uvs[corner] = {corners[corner].u, corners[corner].v};
    }
    if (Area(uvs) * texels.x * texels.y <= 0) {
        return false;
    }
    // Filtering weighs a neighbour in by less than a level of colour within this much of a pixel.
    constexpr float kMargin = 1.0F / 512;
    const auto isWhole = [](float value) { return std::abs(value - std::round(value)) <= kMargin; };
    const auto sign = [](float value) { return value < 0 ? -1.0F : 1.0F; };
    Vec2 direction{1, 1};
    for (std::size_t corner = 1; corner < pixels.size(); ++corner) {
        const Vec2 along = (uvs[corner] - uvs[0]) * texels;
        const Vec2 moved = pixels[corner] - pixels[0];
        if (std::abs(along.x) > kMargin) {
            direction.x = sign(moved.x * along.x);
        }
        if (std::abs(along.y) > kMargin) {
            direction.y = sign(moved.y * along.y);
        }
    }
    const auto offsetOf = [&](std::size_t corner) { return pixels[corner] - direction * (uvs[corner] * texels); };
    const Vec2 offset = offsetOf(0);
    if (!isWhole(offset.x) || !isWhole(offset.y)) {
        return false;
    }
    for (std::size_t corner = 1; corner < pixels.size(); ++corner) {
        const Vec2 apart = offsetOf(corner) - offset;
        if (std::abs(apart.x) > kMargin || std::abs(apart.y) > kMargin) {
            return false;
        }
    }
    return true;
}

PixelRect Rounded(const Rect& rect) {
    const auto whole = [](float value) { return static_cast<int>(std::lrint(value)); };
    return {whole(rect.min.x), whole(rect.min.y), whole(rect.max.x), whole(rect.max.y)};
}

}  // namespace

void DrawList::AddQuad(const std::shared_ptr<Texture>& texture, const Rect& area, const Rect& uv, Color tint) {
    if (!area.IsEmpty()) {
        AddQuad(texture, area.Corners(), uv.Corners(), tint);
    }
}

void DrawList::AddQuad(const std::shared_ptr<Texture>& texture, const std::array<Vec2, 4>& corners,
                       const std::array<Vec2, 4>& uvs, Color tint) {
    tint = tint * _pen.tint;
    Color32 color = Premultiplied(_pen.silhouette ? _pen.silhouette->WithAlpha(_pen.silhouette->a * tint.a) : tint);
    std::array<Vec2, 4> pixels;
    std::ranges::transform(corners, pixels.begin(), [this](Vec2 corner) { return _pen.toPixels.MapPoint(corner); });
    if (!texture || color.a == 0 || !Rect::Around(pixels).Overlaps(_visible)) {
        return;
    }
    if (_pen.blend == BlendMode::Additive) {
        // With premultiplied colours, light that hides nothing behind it is simply added.
        color.a = 0;
    }

    Batch& batch = BatchFor(texture);
    if (const float texels = Area(uvs) * static_cast<float>(texture->Width()) * static_cast<float>(texture->Height());
        texels > 0) {
        const float detail = std::sqrt(Area(pixels) / texels);
        batch.mostDetail = std::max(batch.mostDetail, detail);
        batch.leastDetail = std::min(batch.leastDetail, detail);
    }
    ++batch.quadCount;
    // Each corner is written in place, field by field, and the colour as one word. A corner built first and copied in
    // was put together in memory from smaller pieces than it was read back in, which stalled the processor at each.
    const auto word = std::bit_cast<std::uint32_t>(color);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        Vertex& corner = _vertices.emplace_back();
        corner.x = pixels[i].x;
        corner.y = pixels[i].y;
        corner.u = uvs[i].x;
        corner.v = uvs[i].y;
        corner.tint = std::bit_cast<Color32>(word);
    }
}

bool DrawList::IsTexelForPixel(const Batch& batch) const {
    const Vec2 texels{static_cast<float>(batch.picture->Width()), static_cast<float>(batch.picture->Height())};
    const auto corners = std::span(_vertices).subspan(batch.firstVertex, std::size_t{4} * batch.quadCount);
    for (std::size_t first = 0; first < corners.size(); first += 4) {
        if (!tarnwick::IsTexelForPixel(corners.subspan(first).first<4>(), texels)) {
            return false;
        }
    }
    return true;
}

void DrawList::AvoidMipmaps(const std::shared_ptr<Texture>& texture) {
    if (!_batches.empty() && _batches.back().picture == texture) {
        _batches.back().avoidsMipmaps = true;
    }
}

void DrawList::SmoothEdges(const std::shared_ptr<Texture>& texture, const Rect& area) {
    const Affine& axes = _pen.toPixels;
    if (axes.xAxis.y == 0 || area.IsEmpty() || !axes.Inverse()) {
        return;
    }
    const Vec2 pixel{1 / axes.xAxis.Length(), 1 / axes.yAxis.Length()};
    const auto inner = area.Corners();
    const auto outer = Rect{area.min - pixel, area.max + pixel}.Corners();
    const auto uvs = kWholeTexture.Corners();
    for (std::size_t from = 0; from < inner.size(); ++from) {
        const std::size_t to = (from + 1) % inner.size();
        const std::size_t first = _vertices.size();
        AddQuad(texture, {outer[from], outer[to], inner[to], inner[from]}, {uvs[from], uvs[to], uvs[to], uvs[from]});
        if (_vertices.size() > first) {
            _vertices[first].tint = _vertices[first + 1].tint = {};
        }
    }
}

void DrawList::SnapToPixel(Vec2 point) {
    // Only the whole pixels of the position are taken from the origin, so that the corners are the same numbers
    // however the fraction of a pixel changes.
    const Vec2 offset = _pen.toPixels.MapVector(point);
    const Vec2 at = _pen.toPixels.origin + offset;
    _pen.toPixels.origin = Vec2{std::round(at.x), std::round(at.y)} - offset;
}

float DrawList::PixelsPerUnit() const {
    return std::max(_pen.toPixels.xAxis.Length(), _pen.toPixels.yAxis.Length());
}

void DrawList::Reset(int width, int height) {
    _width = width;
    _height = height;
    Clear(Color::Clear());
    SetPen({});
}

void DrawList::Clear(Color background) {
    _background = Premultiplied(background);
    _vertices.clear();
    _batches.clear();
}

void DrawList::SetPen(const Pen& pen) {
    _pen = pen;
    const Rect whole{{}, Size()};
    _visible = pen.clip ? pen.clip->Intersection(whole) : whole;
    _style = {.clip = Rounded(_visible), .silhouette = pen.silhouette.has_value()};
    if (pen.blend == BlendMode::Hole || pen.blend == BlendMode::Holed) {
        _style.blend = pen.blend;
        _style.holeGroup = pen.holeGroup;
    }
}

void DrawList::RemoveQuadsOf(const Texture& texture) {
    std::erase_if(_batches, [&](const Batch& batch) { return batch.picture.get() == &texture; });
}

bool DrawList::operator==(const DrawList& other) const {
    // A still screen's list is the same as the last one bit for bit, which is far quicker to tell than corner by
    // corner. Lists that differ only in the sign of a zero are still equal.
    static_assert(sizeof(Vertex) == 4 * sizeof(float) + sizeof(Color32), "corners are compared as bytes");
    const auto sameVertices = [&] {
        return _vertices.size() == other._vertices.size() &&
               (_vertices.empty() ||
                std::memcmp(_vertices.data(), other._vertices.data(), _vertices.size() * sizeof(Vertex)) == 0 ||
                _vertices == other._vertices);
    };
    return _width == other._width && _height == other._height && _background == other._background &&
           _batches == other._batches && sameVertices();
}

DrawList::Batch& DrawList::BatchFor(const std::shared_ptr<Texture>& texture) {
    if (_batches.empty() || _batches.back().picture != texture || _batches.back().style != _style ||
        _batches.back().quadCount == kMaxQuadsPerBatch) {
        _batches.push_back({texture, texture->Version(), _style, _vertices.size()});
    }
    return _batches.back();
}

}  // namespace tarnwick
