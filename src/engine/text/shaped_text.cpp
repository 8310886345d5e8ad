/*
 * Turns styled characters into glyphs and groups these into words for line breaking. ShapeRuns
 * cuts the text into runs that can be shaped in one go, and ShapeRun appends the glyphs of each.
 * FindWords then matches the glyphs to the line breaking rules, so it has to run last. Character
 * indices, counted over the whole text, tie the two steps together.
 */
#include "engine/text/shaped_text.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include <stdexcept>

#include "engine/text/font.h"

namespace tarnwick {
namespace {

bool IsSpace(char32_t codePoint) {
    return u_isWhitespace(static_cast<UChar32>(codePoint)) != 0;
}

/// Control characters have no glyph of their own, so they take the room of a space.
char32_t Printable(char32_t codePoint) {
    return codePoint < U' ' ? U' ' : codePoint;
}

icu::BreakIterator& LineBreaker() {
    // One breaker serves all texts and holds the text last set, so it must not be used by two
    // callers at once. The root locale keeps the breaks independent of the system's language.
    static const std::unique_ptr<icu::BreakIterator> breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::BreakIterator>(
            icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    }();
    if (!breaker) {
        throw std::runtime_error("The line breaking rules are missing");
    }
    return *breaker;
}

/// Appends the glyphs of the characters from `begin` up to `end`, which share a face and a size.
void ShapeRun(std::span<const StyledCharacter> characters, std::size_t begin, std::size_t end,
              const std::shared_ptr<FontFace>& face, ShapedText& text) {
    std::u32string run;
    for (const StyledCharacter& character : characters.subspan(begin, end - begin)) {
        // Replaces one character by one, so indices in the run still match the characters.
        run += Printable(character.codePoint);
    }
    for (ShapedGlyph shape : face->Shape(run)) {
        // The shaper counts from the start of the run: character 2 of a run that begins at 5 is
        // number 7 of the text.
        shape.character += begin;
        const StyledCharacter& character = characters[shape.character];
        // The end of the previous character, so tags standing between the two belong to this one.
        const std::size_t sourceStart = shape.character > 0 ? characters[shape.character - 1].sourceEnd : 0;
        text.glyphs.push_back(
            {face, shape, character.style.tint, character.style.size, sourceStart, IsSpace(character.codePoint)});
    }
}

void ShapeRuns(std::span<const StyledCharacter> characters, Font& font, ShapedText& text) {
    const auto faceAt = [&](std::size_t index) {
        const StyledCharacter& character = characters[index];
        return font.FaceFor(Printable(character.codePoint), character.style.bold, character.style.italic);
    };
    for (std::size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        const std::shared_ptr<FontFace> face = faceAt(begin);
        const Markup& style = characters[begin].style;
        // A change of colour ends the run too, or a ligature would swallow it.
        while (end < characters.size() && faceAt(end) == face && characters[end].style.size == style.size &&
               characters[end].style.tint == style.tint) {
            ++end;
        }
        ShapeRun(characters, begin, end, face, text);
    }
}

void FindWords(std::span<const StyledCharacter> characters, ShapedText& text) {
    icu::UnicodeString units;
    for (const StyledCharacter& character : characters) {
        // Takes the original characters rather than the printable ones, or the rules would not see
        // the newlines.
        units.append(static_cast<UChar32>(character.codePoint));
    }
    icu::BreakIterator& breaker = LineBreaker();
    breaker.setText(units);

    std::size_t characterEnd = 0;
    std::size_t glyphEnd = 0;
    for (int from = breaker.first(), to = breaker.next(); to != icu::BreakIterator::DONE;
         from = to, to = breaker.next()) {
        // The breaker counts in UTF-16 units, where an emoji may take two, while glyphs refer to
        // whole characters.
        characterEnd += static_cast<std::size_t>(units.countChar32(from, to - from));
        const std::size_t glyphBegin = glyphEnd;
        // Glyphs come in the order of their characters, so one pass is enough. A ligature goes to
        // the word in which it starts. "to be" gives the words "to " and "be", the space staying
        // with the first.
        while (glyphEnd < text.glyphs.size() && text.glyphs[glyphEnd].shape.character < characterEnd) {
            ++glyphEnd;
        }
        // A status from this value up marks a break that the text demands, such as a newline, and
        // not merely one that it allows.
        text.words.push_back({glyphBegin, glyphEnd, breaker.getRuleStatus() >= UBRK_LINE_HARD});
    }
}

}  // namespace

ShapedText ShapeText(std::span<const StyledCharacter> characters, Font& font) {
    ShapedText text;
    // Set for an empty text too, so its line height is still known.
    text.mainFace = font.MainFace();
    if (!characters.empty()) {
        text.sourceEnd = characters.back().sourceEnd;
        ShapeRuns(characters, font, text);
        FindWords(characters, text);
    }
    return text;
}

}  // namespace tarnwick
