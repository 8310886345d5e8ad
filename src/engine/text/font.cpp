/*
 * Picks a face for a character: first from the font's own faces, then from the installed fonts,
 * and at last the main face, even if that lacks the character. Answers from the installed fonts
 * are cached per character and style.
 */
#include "engine/text/font.h"

#include <stdexcept>

#include "engine/engine.h"
#include "engine/text/font_face.h"
#include "engine/text/installed_fonts.h"

namespace tarnwick {
namespace {

// Bits of an index into Font::Faces.
constexpr std::size_t kBold = 1;
constexpr std::size_t kItalic = 2;

}  // namespace

Font::Font(Faces faces) : _faces(std::move(faces)) {}

Font::Font(std::vector<std::string> installedNames) : _installedNames(std::move(installedNames)) {}

std::shared_ptr<FontFace> Font::MainFace() {
    std::shared_ptr<FontFace> face = _faces[0] ? _faces[0] : InstalledFace(U'x', 0);
    if (!face) {
        throw std::runtime_error("No font is installed");
    }
    return face;
}

std::shared_ptr<FontFace> Font::FaceFor(char32_t codePoint, bool bold, bool italic) {
    const std::size_t variant = (bold ? kBold : 0) | (italic ? kItalic : 0);
    // Bold italic tries 3, 1, 2, 0, so bold is given up after italic. Plain bold tries 1, 1, 0, 0;
    // the repeats change nothing.
    for (const std::size_t nearest : {variant, variant & kBold, variant & kItalic, std::size_t{0}}) {
        if (_faces[nearest] && _faces[nearest]->Has(codePoint)) {
            return _faces[nearest];
        }
    }
    const std::shared_ptr<FontFace> installed = InstalledFace(codePoint, variant);
    return installed ? installed : MainFace();
}

std::shared_ptr<FontFace> Font::InstalledFace(char32_t codePoint, std::size_t variant) {
    // A new entry starts out null and is then filled. A failed match stays cached as null too, so
    // it is not searched for again.
    const auto [match, isNew] = _matches.try_emplace({codePoint, variant});
    if (isNew) {
        match->second = Engine::Get<InstalledFonts>().Match(_installedNames, codePoint, (variant & kBold) != 0,
                                                            (variant & kItalic) != 0);
    }
    return match->second;
}

}  // namespace tarnwick
