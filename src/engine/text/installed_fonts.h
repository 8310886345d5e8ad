#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarnwick {

class FontFace;

/// The operating system's fonts. The system is first asked when a text needs one of them.
class InstalledFonts {
public:
    InstalledFonts();
    ~InstalledFonts();

    /// The family names, sorted.
    std::vector<std::string> Names();

    /// The first of `families` that has the character, else any installed face that has it, else null.
    std::shared_ptr<FontFace> Match(const std::vector<std::string>& families, char32_t codePoint, bool bold,
                                    bool italic);

private:
    struct Catalogue;

    Catalogue& GetCatalogue();
    std::shared_ptr<FontFace> Open(const std::string& path, int faceIndex);

    std::unique_ptr<Catalogue> _catalogue;
    std::map<std::pair<std::string, int>, std::shared_ptr<FontFace>> _faces;
};

}  // namespace tarnwick
