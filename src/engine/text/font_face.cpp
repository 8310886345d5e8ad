/*
 * Turns the bytes of a font file into shaped glyphs and coverage bitmaps. FreeType and HarfBuzz
 * both read the same bytes, which Handles keeps alive for them. HarfBuzz serves Shape and
 * CapHeight in font units, which are divided down to ems; FreeType serves Has and Rasterise, the
 * latter at the pixel size asked for. Glyph ids link the two: an id that Shape returns is what
 * Rasterise expects in a request to the same face.
 */
#include "engine/text/font_face.h"

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tarnwick {
namespace {

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    // Rounds to the nearest 64th: 12.5 pixels give 800, and 0.3 give 19.
    return std::lround(pixels * 64);
}

void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    // Without a stroker the glyph stays as it was, so it is drawn without its outline rather than
    // not at all.
    if (FT_Stroker_New(library, &stroker) != 0) {
        return;
    }
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Puts the outer border in place of the glyph and frees the old one. The handle changes, which
    // is why it comes in by reference.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
    FT_Stroker_Done(stroker);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap result{glyph.left, glyph.top, static_cast<int>(source.width), static_cast<int>(source.rows), {}};
    result.coverage.reserve(std::size_t{source.width} * source.rows);
    for (std::ptrdiff_t row = 0; row < result.height; ++row) {
        // Rows may be padded, so each starts one pitch after the last, though just the width is
        // copied. A byte is a pixel here, because Rasterise renders in grey levels.
        std::copy_n(source.buffer + row * source.pitch, source.width, std::back_inserter(result.coverage));
    }
    return result;
}

}  // namespace

struct FontFace::Handles {
    // Both libraries read this memory in place. The destructor's body closes them before the
    // members are destroyed, so the bytes outlast them.
    std::shared_ptr<const std::string> bytes;
    /// Owns the face. A library for each face spares any rule about the order of destruction.
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;

    ~Handles() {
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }

    // With 2048 units to the em, 512 units become 0.25 em, which is 5 pixels at size 20. The
    // shaper's scale stays at its default, the units per em, so its results can be divided in the
    // same way.
    float ToEms(int fontUnits) const { return static_cast<float>(fontUnits) / static_cast<float>(face->units_per_EM); }
};

FontFace::FontFace(std::string_view name, std::string bytes, int faceIndex)
    : FontFace(name, std::make_shared<const std::string>(std::move(bytes)), faceIndex) {}

FontFace::FontFace(std::string_view name, std::shared_ptr<const std::string> bytes, int faceIndex)
    : _handles(std::make_unique<Handles>()) {
    Handles& handles = *_handles;
    handles.bytes = std::move(bytes);
    const std::string& file = *handles.bytes;
    // The checks stop at the first failure, so the face is examined only once it has been opened.
    // On a throw, the Handles already built release whatever was opened.
    if (FT_Init_FreeType(&handles.library) != 0 ||
        FT_New_Memory_Face(handles.library, reinterpret_cast<const FT_Byte*>(file.data()), std::ssize(file), faceIndex,
                           &handles.face) != 0 ||
        !FT_IS_SCALABLE(handles.face)) {
        throw std::runtime_error(fmt::format("{} is not a scalable font", name));
    }
    const Owned<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(file.data(), static_cast<unsigned>(file.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), static_cast<unsigned>(faceIndex)));
    // The font holds its own reference to the face, and the face to the blob, so the two local
    // owners can let go here.
    handles.shaper = hb_font_create(face.get());
}

FontFace::~FontFace() = default;

float FontFace::CapHeight() const {
    hb_position_t height = 0;
    hb_ot_metrics_get_position_with_fallback(_handles->shaper, HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
    return _handles->ToEms(height);
}

bool FontFace::Has(char32_t codePoint) const {
    // Glyph 0 stands for missing characters, so it counts as not found.
    return FT_Get_Char_Index(_handles->face, codePoint) != 0;
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view run) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(run.data()), static_cast<int>(run.size()),
                        0, -1);
    // Lines are laid out from left to right, and must not vary with the process locale.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in what is still unset, which leaves the script to be guessed from the text. Direction
    // and language must therefore be set before it.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_handles->shaper, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // The cluster is the index of the first character merged into the glyph: if "ffi" becomes
        // one ligature, that glyph has 0 and the next one 3.
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, _handles->ToEms(positions[i].x_advance),
                          _handles->ToEms(positions[i].x_offset), _handles->ToEms(positions[i].y_offset)});
    }
    return glyphs;
}

GlyphBitmap FontFace::Rasterise(const GlyphRequest& request) const {
    FT_Face face = _handles->face;
    FT_Glyph glyph = nullptr;
    // A resolution of 0 means 72 dots per inch, where a point equals a pixel, so the size counts
    // in pixels.
    if (FT_Set_Char_Size(face, 0, ToFixed(request.size), 0, 0) != 0 ||
        FT_Load_Glyph(face, request.id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (request.outline > 0) {
        Grow(_handles->library, glyph, request.outline);
    }
    FT_Vector shift{ToFixed(request.shiftX), 0};
    GlyphBitmap bitmap;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, /*destroy=*/1) == 0) {
        bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    // A successful conversion has replaced the outline with the bitmap and freed it; a failed one
    // leaves the outline. Either way one glyph remains to be freed.
    FT_Done_Glyph(glyph);
    return bitmap;
}

}  // namespace tarnwick
