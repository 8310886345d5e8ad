#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/math/alignment.h"
#include "engine/render/graphic.h"
#include "engine/text/text_mesh.h"

namespace tarnwick {

class Font;

/// Shows a text in its rectangle. What does not fit spills over, unless `ShrinkToFit` is set.
class Text : public Graphic {
public:
    /// Unlike other graphics, a text lets pointers through unless it is told otherwise.
    Text() { RaycastTarget = false; }

    TextStyle Style;
    Alignment Align = Alignment::Center;
    /// Breaks lines at the rectangle's width, and not only at line feeds.
    bool Wrap = true;
    /// Lowers the size, from the style's down to `MinSize`, until the text fits.
    bool ShrinkToFit = false;
    float MinSize = 26;
    /// Obeys the tags `b`, `i`, `color=` and `size=`. Switch it off for what a player has typed.
    bool RichText = true;

    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    const std::string& StyleName() const { return _styleName; }
    /// Takes `Style` and the colour from one of the theme's styles. Throws for an unknown name.
    void SetStyleName(const std::string& name);

    std::shared_ptr<Font> GetFont() const;
    /// Replaces the style's font; null goes back to it.
    void SetFont(std::shared_ptr<Font> font);

    /// The lines as they are shown in the present rectangle. Valid until the text changes.
    const std::vector<TextLine>& Lines() { return Layout().lines; }
    /// The lines that another text would have here.
    std::vector<TextLine> LinesOf(std::string_view text) const;

    /// The width without wrapping, or the height at the present width; both without shrinking.
    float PreferredSize(int axis) override;
    Color Tint() const override { return Color::White().WithAlpha(GetColor().a); }
    void Draw(DrawList& list) override;

private:
    /// A result that is kept for as long as it is asked for with the same inputs.
    template <class Inputs, class Result>
    class Memo {
    public:
        const Result& Get(const Inputs& inputs, auto compute) {
            if (_inputs != inputs) {
                _result = compute();
                _inputs = inputs;
                ++_version;
            }
            return _result;
        }
        /// Lets a later stage count this result among its inputs.
        int Version() const { return _version; }

    private:
        std::optional<Inputs> _inputs;
        Result _result{};
        int _version = 0;
    };

    ShapedText Shape(std::string_view text) const;
    TextLayoutSettings Settings(float width) const;
    TextLayout LayOut(const ShapedText& shaped, Vec2 box) const;
    const ShapedText& Shaped();
    const TextLayout& Layout();

    std::string _text;
    std::string _styleName;
    std::shared_ptr<Font> _font;
    /// Grows with every change of the text or the font.
    int _edits = 0;

    Memo<std::tuple<int, std::string, bool, bool>, ShapedText> _shaped;
    Memo<std::tuple<int, TextLayoutSettings, Vec2, bool, float>, TextLayout> _layout;
    std::array<Memo<std::tuple<int, TextLayoutSettings>, float>, 2> _preferredSizes;
    Memo<std::tuple<int, TextMeshSettings>, std::vector<GlyphQuad>> _mesh;
    RasterScale _rasterScale;
};

}  // namespace tarnwick
