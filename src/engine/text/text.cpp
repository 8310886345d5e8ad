/*
 * Draws a text component by way of cached stages: shaping, layout and mesh. Each cache is keyed by
 * the inputs of its stage and the version of the stage before, so a change redoes just the work
 * that depends on it. The look and options can be changed directly, without a setter, and so they
 * are part of the keys. The text and the font set by hand are covered by the edit counter.
 */
#include "engine/text/text.h"

#include "engine/engine.h"
#include "engine/reflect/fields.h"
#include "engine/text/theme.h"
#include "engine/text/unicode.h"

namespace tarnwick {
namespace {

/// Smaller than this, nothing could be seen; larger, glyphs are enlarged instead of rasterised.
constexpr float kLeastPixelsPerUnit = 0.01F;
constexpr float kMostPixelsPerUnit = 4;

/// Moves a point of the graphic's own space to the nearest corner of a pixel.
Vec2 SnapToPixel(Vec2 point, const Affine& toPixels) {
    const Vec2 pixel = toPixels.MapPoint(point);
    const std::optional<Affine> inverse = toPixels.Inverse();
    // Moves the point by the rounding difference alone: a pixel position of 10.3 shifts by -0.3
    // pixels, taken back into the graphic's space. A transform without an inverse leaves the point
    // as it is.
    return inverse ? point + inverse->MapVector(Vec2{std::round(pixel.x), std::round(pixel.y)} - pixel) : point;
}

}  // namespace

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    // SetStyleName replaces the whole look and the colour, so it must come before the separate
    // fields, which can then alter parts of it.
    fields.Property("Style", this, &Text::StyleName, &Text::SetStyleName).ReadFirst();
    Style.Describe(fields);
    fields.Property("Text", this, &Text::GetText, &Text::SetText);
    fields.Add("Align", Align);
    fields.Add("Wrap", Wrap);
    fields.Add("ShrinkToFit", ShrinkToFit);
    fields.Add("MinSize", MinSize);
    fields.Add("RichText", RichText);
}

void Text::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        ++_edits;
    }
}

void Text::SetStyleName(const std::string& name) {
    // An empty name clears the link to the theme but keeps the present look and colour.
    if (!name.empty()) {
        const Theme::Style& named = Theme::Current().GetStyle(name);
        Style = named.look;
        SetColor(named.color);
    }
    _styleName = name;
}

std::shared_ptr<Font> Text::GetFont() const {
    return _font ? _font : Theme::Current().GetFont(Style.Font);
}

void Text::SetFont(std::shared_ptr<Font> font) {
    _font = std::move(font);
    // The font is not in the key of the shaped text, so this count is what makes it shape again.
    ++_edits;
}

std::vector<TextLine> Text::LinesOf(std::string_view text) const {
    // Shapes the given text afresh and leaves the caches for the component's own text alone.
    return LayOut(Shape(text), GetTransform().Size()).lines;
}

float Text::PreferredSize(int axis) {
    // Must come before the version is read below, since this call may shape again and raise it.
    const ShapedText& shaped = Shaped();
    // The width is measured without wrapping, the height at the present width. Each axis has its
    // own cache, so asking for both in turn does not discard either.
    const TextLayoutSettings settings = Settings(axis == 0 ? TextLayoutSettings::kUnlimited : GetTransform().Size().x);
    return _preferredSizes.at(axis).Get({_shaped.Version(), settings},
                                        [&] { return LayOutText(shaped, settings).size[axis]; });
}

void Text::Draw(DrawList& list) {
    // Written as a negation so that a NaN scale is turned away too.
    if (_text.empty() || !(list.PixelsPerUnit() >= kLeastPixelsPerUnit)) {
        return;
    }
    const Rect box = PlacedRect(list);
    const float scale =
        _rasterScale.Choose(std::min(list.PixelsPerUnit(), kMostPixelsPerUnit), Engine::Time().frameCount);
    // Brings the layout up to date before its version goes into the mesh key.
    const TextLayout& layout = Layout();
    const TextMeshSettings settings{box.Size(), LeadingShare(Align), scale, Style.Outline, Style.Shadow};
    const std::vector<GlyphQuad>& mesh = _mesh.Get({_layout.Version(), settings}, [&] {
        return BuildTextMesh(Shaped(), layout, settings, Engine::Get<GlyphAtlas>());
    });

    // Only the common origin is snapped, so the distances between glyphs are unchanged.
    const Vec2 origin = SnapToPixel(box.At({0, 1}), list.ToPixels());
    const Color textColor = GetColor().WithAlpha(1);
    // Mesh bounds are in raster pixels, so at a scale of 2 an edge at 6 lies 3 units from the
    // origin. The text colour is applied here and is not in the mesh key, so changing it rebuilds
    // nothing.
    for (const auto& [glyph, color, takesTextColor] : mesh) {
        list.AddQuad(glyph.page, {origin + glyph.bounds.min / scale, origin + glyph.bounds.max / scale}, glyph.uv,
                     takesTextColor ? textColor : color);
    }
}

ShapedText Text::Shape(std::string_view text) const {
    const auto findColor = [](std::string_view name) { return Theme::Current().FindColor(name); };
    std::vector<StyledCharacter> characters = RichText ? ParseRichText(text, findColor) : ParsePlainText(text);
    // Done after parsing, so tag names and colour names keep their case and the byte offsets still
    // refer to the original string.
    if (Style.UpperCase) {
        for (StyledCharacter& character : characters) {
            character.codePoint = Unicode::ToUpper(character.codePoint);
        }
    }
    return ShapeText(characters, *GetFont());
}

TextLayoutSettings Text::Settings(float width) const {
    return {.fontSize = Style.Size,
            .lineSpacing = Style.LineSpacing,
            .letterSpacing = Style.LetterSpacing,
            .wrapWidth = Wrap ? width : TextLayoutSettings::kUnlimited};
}

TextLayout Text::LayOut(const ShapedText& shaped, Vec2 box) const {
    return ShrinkToFit ? LayOutTextToFit(shaped, Settings(box.x), box, MinSize) : LayOutText(shaped, Settings(box.x));
}

const ShapedText& Text::Shaped() {
    // The size and spacing are missing from this key on purpose: glyph distances are in ems, so
    // they matter only to the layout.
    return _shaped.Get({_edits, Style.Font, Style.UpperCase, RichText}, [&] { return Shape(_text); });
}

const TextLayout& Text::Layout() {
    const ShapedText& shaped = Shaped();
    const Vec2 box = GetTransform().Size();
    return _layout.Get({_shaped.Version(), Settings(box.x), box, ShrinkToFit, MinSize},
                       [&] { return LayOut(shaped, box); });
}

}  // namespace tarnwick
