/*
 * Turns a laid-out text into coloured atlas quads on whole pixels, and picks the scale at which to
 * rasterise it. The mesh is built by going over all placed glyphs once per layer, so the order of
 * the layers is the order of painting. The scale comes in through the settings, where a new value
 * means new glyph pictures.
 */
#include "engine/text/text_mesh.h"

#include <cmath>

namespace tarnwick {
namespace {

/// Below this size in pixels, letters on whole pixels would be unevenly spaced, so they come in shifted variants.
constexpr float kSmallText = 40;
constexpr float kShiftsPerPixel = 3;

/// One pass over all the glyphs.
struct MeshLayer {
    std::optional<Color> color;  ///< None for the letters themselves.
    float outline = 0;
    Vec2 offset;
};

// The shadow layer also carries the outline's width, so an outlined text casts an outlined shadow.
std::vector<MeshLayer> LayersOf(const TextMeshSettings& settings) {
    std::vector<MeshLayer> layers;
    if (settings.shadow.Offset != Vec2{}) {
        layers.push_back({settings.shadow.Color, settings.outline.Width, settings.shadow.Offset});
    }
    if (settings.outline.Width > 0) {
        layers.push_back({settings.outline.Color, settings.outline.Width, {}});
    }
    layers.emplace_back();
    return layers;
}

Vec2 Round(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

}  // namespace

std::vector<GlyphQuad> BuildTextMesh(const ShapedText& text, const TextLayout& layout, const TextMeshSettings& settings,
                                     GlyphAtlas& atlas) {
    const float scale = settings.pixelsPerUnit;
    std::vector<GlyphQuad> quads;
    for (const MeshLayer& layer : LayersOf(settings)) {
        for (const TextLayout::PlacedGlyph& placed : layout.glyphs) {
            const ShapedText::Glyph& shaped = text.glyphs[placed.index];
            const Vec2 pen = (layout.LineOffset(placed.line, settings.box, settings.leadingShare) + placed.pen) * scale;
            const float steps = placed.size * scale < kSmallText ? kShiftsPerPixel : 1;
            // Splits the position into a whole pixel and a shift. Small text at 10.4 becomes step
            // 31, which is pixel 10 and shift 1/3; large text becomes pixel 10 with no shift.
            // Flooring keeps the shift from going negative: -0.4 gives pixel -1 and shift 2/3.
            const float step = std::round(pen.x * steps);
            const float pixel = std::floor(step / steps);
            const float shift = (step - pixel * steps) / steps;

            GlyphQuad quad{atlas.Get(shaped.face, {shaped.shape.id, placed.size * scale, layer.outline * scale, shift}),
                           shaped.tint.value_or(Color::White()), !shaped.tint && !layer.color};
            // The letter's own alpha carries over, so a half-transparent tinted letter also halves
            // its shadow and outline.
            if (layer.color) {
                quad.color = layer.color->WithAlpha(layer.color->a * quad.color.a);
            }
            if (quad.glyph.page && quad.color.a > 0) {
                // The offset is rounded on its own, so that every glyph's shadow lies equally far
                // from its letter.
                const Vec2 origin = Round({pixel, pen.y}) + Round(layer.offset * scale);
                quad.glyph.bounds = {quad.glyph.bounds.min + origin, quad.glyph.bounds.max + origin};
                quads.push_back(std::move(quad));
            }
        }
    }
    return quads;
}

// A size counts as changing only if the previous call was one frame earlier and saw another size.
// While it changes, the chosen scale stays until it would be enlarged beyond 1.25 or reduced below
// 0.45, then jumps to a power of two: growing from 1 past 1.25 gives 2, which then holds down to
// 0.9.
float RasterScale::Choose(float onScreen, std::int64_t frame) {
    constexpr float kTolerance = 0.0001F;
    constexpr float kMostEnlarged = 1.25F;
    constexpr float kMostReduced = 0.45F;

    const auto isOnScreen = [&](float scale) { return std::abs(scale - onScreen) <= kTolerance * onScreen; };
    // Must be worked out before the two fields are overwritten with this frame's values.
    const bool isChanging = frame == _lastFrame + 1 && !isOnScreen(_lastOnScreen);
    _lastFrame = frame;
    _lastOnScreen = onScreen;
    if (!isChanging) {
        // Keeping a scale that is within the tolerance stops rounding noise from producing a new
        // one.
        _chosen = isOnScreen(_chosen) ? _chosen : onScreen;
    } else if (onScreen > _chosen * kMostEnlarged || onScreen < _chosen * kMostReduced) {
        _chosen = std::exp2(std::ceil(std::log2(onScreen)));
    }
    return _chosen;
}

}  // namespace tarnwick
