#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarnwick {

class FontFace;

/// A family of faces, for any size. Characters that it lacks come from the installed fonts.
class Font {
public:
    /// Regular, bold, italic and bold italic; an absent one falls back to the nearest.
    using Faces = std::array<std::shared_ptr<FontFace>, 4>;

    explicit Font(Faces faces);
    /// A font made of installed families (see `InstalledFonts::Names`), the preferred one first.
    explicit Font(std::vector<std::string> installedNames);

    /// The face whose metrics space the lines. Throws when the font has no face at all.
    std::shared_ptr<FontFace> MainFace();
    std::shared_ptr<FontFace> FaceFor(char32_t codePoint, bool bold, bool italic);

private:
    std::shared_ptr<FontFace> InstalledFace(char32_t codePoint, std::size_t variant);

    Faces _faces;
    std::vector<std::string> _installedNames;
    std::map<std::pair<char32_t, std::size_t>, std::shared_ptr<FontFace>> _matches;
};

}  // namespace tarnwick
