/*
 * Finds installed fonts through fontconfig and opens them as faces. Match describes the wanted
 * font, has fontconfig sort the candidates by closeness, and returns the first that has the
 * character and can be opened. The catalogue is loaded on first use and then kept, as are the
 * results of opening files.
 */
#include "engine/text/installed_fonts.h"

#include <fontconfig/fontconfig.h>

#include <fstream>
#include <set>
#include <span>
#include <sstream>

#include "engine/log.h"
#include "engine/text/font_face.h"

namespace tarnwick {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using FontSet = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;

std::span<FcPattern*> FontsOf(const FcFontSet* set) {
    return set != nullptr ? std::span(set->fonts, static_cast<std::size_t>(set->nfont)) : std::span<FcPattern*>();
}

std::string TextOf(const FcPattern* font, const char* property) {
    // The pattern owns this string, so it is copied on return. A missing property leaves the
    // pointer null and gives an empty text.
    FcChar8* text = nullptr;
    FcPatternGetString(font, property, 0, &text);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

bool CanDraw(const FcPattern* font, char32_t codePoint) {
    // The defaults mean no, so a font that does not state the property is passed over. Bitmap
    // fonts are left out because FontFace rejects them.
    FcBool hasOutlines = FcFalse;
    FcCharSet* characters = nullptr;
    FcPatternGetBool(font, FC_OUTLINE, 0, &hasOutlines);
    FcPatternGetCharSet(font, FC_CHARSET, 0, &characters);
    return hasOutlines != FcFalse && FcCharSetHasChar(characters, codePoint) != FcFalse;
}

}  // namespace

struct InstalledFonts::Catalogue {
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
};

InstalledFonts::InstalledFonts() = default;
// Defined here, where Catalogue is a complete type, as its unique_ptr needs to delete it.
InstalledFonts::~InstalledFonts() = default;

std::vector<std::string> InstalledFonts::Names() {
    std::set<std::string> names;
    // This set belongs to the configuration and must not be freed, unlike the one that Match gets
    // from sorting.
    for (const FcPattern* font : FontsOf(FcConfigGetFonts(GetCatalogue().config.get(), FcSetSystem))) {
        names.insert(TextOf(font, FC_FAMILY));
    }
    return {names.begin(), names.end()};
}

std::shared_ptr<FontFace> InstalledFonts::Match(const std::vector<std::string>& families, char32_t codePoint, bool bold,
                                                bool italic) {
    FcConfig* config = GetCatalogue().config.get();
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    // The order matters: families added earlier are preferred.
    for (const std::string& family : families) {
        FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    }
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wanted.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // The configuration's rules and then the defaults complete the pattern; fontconfig needs both
    // steps before it sorts.
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    // Trimming is off, so fonts that add no new characters to those before them stay in the list
    // as further choices if one cannot be opened.
    const FontSet candidates(FcFontSort(config, wanted.get(), FcFalse, nullptr, &result), FcFontSetDestroy);
    for (const FcPattern* font : FontsOf(candidates.get())) {
        if (!CanDraw(font, codePoint)) {
            continue;
        }
        int faceIndex = 0;
        FcPatternGetInteger(font, FC_INDEX, 0, &faceIndex);
        if (auto face = Open(TextOf(font, FC_FILE), faceIndex)) {
            return face;
        }
    }
    return nullptr;
}

InstalledFonts::Catalogue& InstalledFonts::GetCatalogue() {
    if (!_catalogue) {
        _catalogue = std::make_unique<Catalogue>();
    }
    return *_catalogue;
}

std::shared_ptr<FontFace> InstalledFonts::Open(const std::string& path, int faceIndex) {
    // The entry is made before the file is read and stays null if that fails. A broken font is
    // thus read and reported once, and later calls get the null at once, on which Match goes on to
    // the next candidate.
    const auto [entry, isNew] = _faces.try_emplace({path, faceIndex});
    if (isNew) {
        std::ostringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        try {
            entry->second = std::make_shared<FontFace>(path, std::move(bytes).str(), faceIndex);
        } catch (const std::runtime_error& error) {
            Log::Warning("{}", error.what());
        }
    }
    return entry->second;
}

}  // namespace tarnwick
