/*
 * Turns an image's rectangle into textured quads. Draw narrows the rectangle to the area that the
 * picture takes, then chooses by type and fill method how to split it. Slices, tiles and straight
 * fills pass through AddCropped, which trims position and texture coordinates together, while
 * radial fills are built from triangles. Without a sprite the white texture stands in, and the
 * picture is stretched or filled as one piece.
 */
#include "engine/render/image.h"

#include "engine/reflect/fields.h"

namespace tarnwick {
namespace {

/// Draws what lies inside `shown` of a quad.
void AddCropped(DrawList& list, const std::shared_ptr<Texture>& texture, const Rect& area, const Rect& uv,
                const Rect& shown) {
    const Rect part = area.Intersection(shown);
    if (!part.IsEmpty()) {
        // Cropping the coordinates in step with the area cuts the picture instead of squeezing it:
        // of an area from 0 to 10 shown up to 4, the right edge samples 0.4 of the way across
        // `uv`.
        const auto uvAt = [&](Vec2 point) { return uv.At((point - area.min) / area.Size()); };
        list.AddQuad(texture, part, {uvAt(part.min), uvAt(part.max)});
    }
}

/// The four lines of a sliced picture on each axis. Borders that do not fit shrink, keeping their shape.
std::array<Vec2, 4> SliceLines(const Rect& area, const SliceBorder& border, float scale) {
    const Vec2 both = border.bottomLeft + border.topRight;
    for (const int axis : {0, 1}) {
        // One scale serves both axes, and the tighter axis sets it. Borders of 10 on either side
        // of a width of 12 bring a scale of 1 down to 0.6, where the inner lines meet at 6. An
        // axis without borders is passed over, as it would divide by zero.
        if (both[axis] > 0) {
            scale = std::min(scale, area.Size()[axis] / both[axis]);
        }
    }
    return {area.min, area.min + border.bottomLeft * scale, area.max - border.topRight * scale, area.max};
}

/// Where a ray from the middle of the unit square leaves it, `turns` clockwise from straight up.
Vec2 EdgeOfUnitSquare(float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    // Brings the larger component to exactly a half, which lies on an edge: an eighth of a turn
    // has two equal components and gives the corner (1, 1).
    return Vec2{0.5F, 0.5F} + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("Sprite", _sprite);
    fields.Add("Type", Type);
    fields.Add("PreserveAspect", PreserveAspect);
    fields.Add("BorderScale", BorderScale);
    fields.Add("FillMethod", FillMethod);
    fields.Add("FillReversed", FillReversed);
    fields.Add("SnapToPixels", SnapToPixels);
    fields.Property("FillAmount", this, &Image::FillAmount, &Image::SetFillAmount);
}

void Image::SetNativeSize() {
    if (_sprite) {
        Transform& transform = GetTransform();
        transform.anchorMax = transform.anchorMin;
        transform.sizeDelta = _sprite->Size();
    }
}

void Image::Draw(DrawList& list) {
    const Rect area = DrawnArea(PlacedRect(list));
    if (area.IsEmpty()) {
        return;
    }
    if (SnapToPixels) {
        list.SnapToPixel(area.min);
    }
    if (Type == ImageType::Simple) {
        list.AddQuad(Picture(), area);
    } else if (Type == ImageType::Tiled && Shown()) {
        DrawTiled(list, area);
    } else if (Type != ImageType::Filled) {
        // Tiled images without a sprite come here too, as they have no tile size to repeat.
        DrawSliced(list, area, area);
    } else if (FillMethod == ImageFill::Radial) {
        DrawRadial(list, area);
    } else {
        DrawSliced(list, area, FilledPart(area));
    }
    if (Type == ImageType::Simple || Type == ImageType::Sliced) {
        list.SmoothEdges(Picture(), area);
    }
}

Rect Image::DrawnArea(const Rect& rect) const {
    if (!PreserveAspect || !Shown()) {
        return rect;
    }
    // The smaller ratio fits both axes: a sprite of 100 by 50 in a room of 200 by 200 is doubled
    // to 200 by 100. The pivot is the origin of the object's space, so the area starts at minus
    // its share of the size.
    const Vec2 room = rect.Size() / Shown()->Size();
    const Vec2 size = Shown()->Size() * std::min(room.x, room.y);
    return Rect::FromSize(-size * GetTransform().pivot, size);
}

Rect Image::FilledPart(const Rect& area) const {
    const int axis = FillMethod == ImageFill::Horizontal ? 0 : 1;
    // A width of 200 filled to 0.25 hides 150, taken off the end that the fill reaches last.
    const float hidden = area.Size()[axis] * (1 - _fillAmount);
    Rect part = area;
    if (FillReversed) {
        part.min[axis] += hidden;
    } else {
        part.max[axis] -= hidden;
    }
    return part;
}

void Image::DrawSliced(DrawList& list, const Rect& area, const Rect& shown) const {
    if (!Shown() || Shown()->Border().bottomLeft + Shown()->Border().topRight == Vec2{}) {
        AddCropped(list, Picture(), area, DrawList::kWholeTexture, shown);
        return;
    }
    const auto lines = SliceLines(area, Shown()->Border(), BorderScale);
    const Vec2 size = Shown()->Size();
    // The same lines in the sprite's own units, so that cells of both grids match by index.
    // Dividing by the size makes them texture coordinates: a border of 8 on a width of 32 ends at
    // 0.25.
    const auto uvs = SliceLines({{}, size}, Shown()->Border(), 1);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& grid) {
                return Rect{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
            };
            // The grid is laid over the whole area and only then cropped, so a growing fill
            // uncovers the borders without moving them.
            AddCropped(list, Picture(), cell(lines), {cell(uvs).min / size, cell(uvs).max / size}, shown);
        }
    }
    // A squeezed middle would get a blurrier level than the corners beside it, and show seams.
    list.AvoidMipmaps(Picture());
}

void Image::DrawTiled(DrawList& list, const Rect& area) const {
    const Vec2 tile = Shown()->Size() * BorderScale;
    // A tile of no size would never carry the loops below to the end of the area.
    if (tile.x <= 0 || tile.y <= 0) {
        return;
    }
    for (Vec2 index; index.y * tile.y < area.Height(); ++index.y) {
        for (index.x = 0; index.x * tile.x < area.Width(); ++index.x) {
            const Rect cell{area.min + tile * index, area.min + tile * (index + Vec2{1, 1})};
            // The last tile of a row or column may stick out and is cut: tiles of 40 in a width of
            // 100 make three columns, the third showing half its picture.
            AddCropped(list, Picture(), cell, DrawList::kWholeTexture, area);
        }
    }
}

void Image::DrawRadial(DrawList& list, const Rect& area) const {
    // Within an eighth of a turn the rectangle's edge is straight.
    constexpr float kEighth = 0.125F;
    const float sense = FillReversed ? -1 : 1;
    const Vec2 middle{0.5F, 0.5F};
    // A fill of 0.3 takes three wedges, the last running only from 0.25 to 0.3.
    for (int eighth = 0; static_cast<float>(eighth) * kEighth < _fillAmount; ++eighth) {
        const float start = static_cast<float>(eighth) * kEighth;
        const Vec2 from = EdgeOfUnitSquare(sense * start);
        const Vec2 to = EdgeOfUnitSquare(sense * std::min(start + kEighth, _fillAmount));
        // Repeating the last corner folds the quad into a triangle. Points of the unit square
        // serve both as places in the area and as texture coordinates, so the picture stays still
        // while the fill turns.
        list.AddQuad(Picture(), {area.Center(), area.At(from), area.At(to), area.At(to)}, {middle, from, to, to});
    }
}

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("Texture", _texture);
}

void RawImage::Draw(DrawList& list) {
    list.AddQuad(_texture ? _texture : Texture::White(), PlacedRect(list));
}

}  // namespace tarnwick
