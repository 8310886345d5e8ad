#pragma once

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string_view>

#include "engine/render/pixels.h"

// After <cstdio>, which it needs.
#include <jpeglib.h>

namespace tarnwick {

// The kinds of picture file that the game reads, and what their headers tell before anything is decoded.

using PictureBytes = std::span<const std::uint8_t>;

PictureBytes BytesOf(std::string_view file);

struct PictureSize {
    int width = 0;
    int height = 0;
};

enum class PictureKind : std::uint8_t { Png, Jpeg, Webp };

/// How one kind of picture file is read, in the table of formats. `measure` and `decode` answer whether they succeeded.
struct PictureFormat {
    PictureKind kind;
    std::string_view signature;
    /// Reads the size from the header.
    bool (*measure)(PictureBytes file, int& width, int& height);
    /// What the decoder keeps beside the pixels, from the file's header, whatever the scale; none where the bytes hold
    /// too little of the header to tell.
    std::optional<std::size_t> (*decoderBytes)(PictureBytes file, int width, int height);
    /// The least size that the format decodes to at once, at least `scale` times the whole.
    PictureSize (*scaled)(PictureSize whole, float scale);
    /// Fills a picture of such a size, from the bottom row up.
    bool (*decode)(PictureBytes file, Pixels& pixels);
    /// The most pixels that one byte of the file can stand for. A PNG's rows are deflated, which grows a byte 1032
    /// times at most, and a row holds at least a bit a pixel. The entropy coders of JPEG and WebP may spend less than
    /// a bit on a whole block, so theirs is only a generous bound.
    std::uint64_t mostPixelsPerByte;

    /// The format whose signature the file starts with. Throws when it is of none.
    static const PictureFormat& Of(std::string_view file);
};

/// Whether a header's side is one that the game may draw: a damaged header must not be able to ask for all the memory
/// there is.
bool IsDrawableSide(int side);
/// Throws when a picture of that size would hold more texels than the game draws.
void CheckDrawable(int width, int height);
/// Throws when the header declares more pixels than a file of `fileSize` bytes could hold, before they are allocated.
void CheckHeldBy(const PictureFormat& format, std::size_t fileSize, int width, int height);

std::uint64_t TexelsOf(int width, int height);

/// Where the reader of a JPEG file jumps back to, rather than ending the process, when the file is damaged.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    /// A file cut short only warns, and is read as if it went on grey. The turbo reader fails it, and so does this.
    bool warned;
};

/// A reader of JPEG files, line by line, that reports damage through its errors.
struct JpegReader {
    JpegErrors errors{};
    jpeg_decompress_struct reader{};

    JpegReader();
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader();

    /// Reads the header and starts the reader at the same scaling factor that the turbo reader picks for a picture of
    /// that size, so that both give the same pixels.
    bool Start(PictureBytes file, PictureSize size);
    /// Reads up to `rows` more rows into the picture, from the bottom up, and finishes the reader after the last.
    bool ReadRows(Pixels& pixels, int rows);
};

}  // namespace tarnwick
