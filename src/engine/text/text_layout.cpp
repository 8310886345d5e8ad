/*
 * Breaks shaped text into lines and gives each visible glyph a pen position. A filler walks the
 * words once, moving a pen along the open line; each break turns the glyphs gathered since the
 * previous one into a finished line and starts again at zero. Fitting to a box repeats that whole
 * pass at smaller sizes over the same shaped text, so nothing is shaped twice.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {
namespace {

/// In ems, whatever the font, so that changing the font moves nothing around the text.
constexpr float kLineHeight = 1.2F;
/// A box sized to a text's own width must hold that text despite rounding.
constexpr float kTolerance = 0.01F;

/// Fills lines with words, one after the other.
class LineFiller {
public:
    LineFiller(const ShapedText& text, const TextLayoutSettings& settings) : _text(text), _settings(settings) {}

    TextLayout Fill() && {
        for (const ShapedText::Word& word : _text.words) {
            Add(word);
        }
        // When the last word has already ended its line, this adds an empty line below it, which
        // counts in the height.
        if (!_text.glyphs.empty()) {
            EndLine(_text.glyphs.size());
        }
        return std::move(_layout);
    }

private:
    float SizeOf(std::size_t index) const {
        const std::optional<float>& tagged = _text.glyphs[index].size;
        return tagged ? *tagged * _settings.tagScale : _settings.fontSize;
    }

    // Advance and spacing are both in ems: 0.5 and 0.1 at size 40 move the pen by 24.
    float AdvanceOf(std::size_t index) const {
        return (_text.glyphs[index].shape.advance + _settings.letterSpacing) * SizeOf(index);
    }

    // Spaces may hang over the edge. With a wrap width of 100 and the pen at 70, a word of 28 plus
    // a space of 10 stays, since 98 fits and the space is not tested. Whatever opens a line stays
    // on it however wide it is, or the break would leave an empty line behind.
    bool MustBreakBefore(std::size_t begin, std::size_t end) const {
        float right = _pen;
        for (std::size_t index = begin; index < end; ++index) {
            right += AdvanceOf(index);
            if (!_text.glyphs[index].isSpace && right > _settings.wrapWidth + kTolerance) {
                return begin > _lineBegin;
            }
        }
        return false;
    }

    bool StartsCharacter(std::size_t index) const {
        return _text.glyphs[index].shape.character != _text.glyphs[index - 1].shape.character;
    }

    void Add(const ShapedText::Word& word) {
        if (MustBreakBefore(word.begin, word.end)) {
            EndLine(word.begin);
        }
        for (std::size_t index = word.begin; index < word.end; ++index) {
            // Splits a word that is too wide even for its own line, but keeps glyphs of one
            // character together. The width test must come first: it is true only past the line's
            // beginning, so `StartsCharacter` has a previous glyph to look at.
            if (MustBreakBefore(index, index + 1) && StartsCharacter(index)) {
                _layout.splitsWord = true;
                EndLine(index);
            }
            _pen += AdvanceOf(index);
        }
        if (word.endsLine) {
            EndLine(word.end);
        }
    }

    /// Turns the glyphs up to `end` into a line.
    void EndLine(std::size_t end) {
        // An empty line has no glyphs to measure, so it takes the height of the plain font size.
        float size = _lineBegin == end ? _settings.fontSize : 0;
        for (std::size_t index = _lineBegin; index < end; ++index) {
            size = std::max(size, SizeOf(index));
        }
        TextLine line;
        line.start = _lineBegin < _text.glyphs.size() ? _text.glyphs[_lineBegin].sourceStart : _text.sourceEnd;
        // At size 50 with a capital height of 0.7, the line is 60 high and its baseline lies 47.5
        // down, leaving 12.5 above and below the capitals.
        line.height = size * kLineHeight;
        // Capitals sit in the middle of the line, which centres a label on its button.
        const float baseline = _top + (line.height + size * _text.mainFace->CapHeight()) / 2;

        float pen = 0;
        for (std::size_t index = _lineBegin; index < end; ++index) {
            const ShapedText::Glyph& glyph = _text.glyphs[index];
            const Vec2 offset = Vec2{glyph.shape.offsetX, glyph.shape.offsetY} * SizeOf(index);
            const Vec2 position = Vec2{pen, -baseline} + offset;
            pen += AdvanceOf(index);
            if (!glyph.isSpace) {
                _layout.glyphs.push_back({index, _layout.lines.size(), position, SizeOf(index)});
                // Set at visible glyphs only, so inner spaces count and trailing ones do not.
                line.width = pen;
            }
        }
        _layout.lines.push_back(line);
        // Spacing moves the next line but adds nothing below the last: two lines of 60 at spacing
        // 1.5 are 150 high.
        _layout.size = {std::max(_layout.size.x, line.width), _top + line.height};
        _top += line.height * _settings.lineSpacing;
        _lineBegin = end;
        _pen = 0;
    }

    const ShapedText& _text;
    const TextLayoutSettings& _settings;
    TextLayout _layout;
    std::size_t _lineBegin = 0;
    float _pen = 0;
    float _top = 0;
};

bool Fits(const TextLayout& layout, Vec2 box) {
    return !layout.splitsWord && layout.size.x <= box.x + kTolerance && layout.size.y <= box.y + kTolerance;
}

}  // namespace

TextLayout LayOutText(const ShapedText& text, const TextLayoutSettings& settings) {
    return LineFiller(text, settings).Fill();
}

// Steps through whole sizes, 48.5 to 48 to 47, and stops at the minimum even if the text still
// spills over. The floor of 1 keeps the starting size above zero whenever the loop divides by it.
TextLayout LayOutTextToFit(const ShapedText& text, const TextLayoutSettings& settings, Vec2 box, float minSize) {
    TextLayoutSettings shrunk = settings;
    TextLayout layout = LayOutText(text, shrunk);
    const float smallest = std::max(minSize, 1.0F);
    while (!Fits(layout, box) && shrunk.fontSize > smallest) {
        shrunk.fontSize = std::max(smallest, std::ceil(shrunk.fontSize) - 1);
        // Computed from the original settings each time, so tagged sizes keep their ratio to the
        // font size and rounding does not build up.
        shrunk.tagScale = settings.tagScale * shrunk.fontSize / settings.fontSize;
        layout = LayOutText(text, shrunk);
    }
    return layout;
}

}  // namespace tarnwick
