#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/decoding_budget.h"
#include "engine/render/pixels.h"

namespace tarnwick {

struct PictureFormat;

/// A PNG, JPEG or WebP picture as it is stored, which takes a small part of the memory of its pixels.
class PictureFile {
public:
    /// Enough of a file's start to hold the header of most pictures.
    static constexpr std::size_t kHeaderBytes = 16 << 10;

    /// Reads only the header. Throws when the bytes are of none of these formats, or when the header declares more
    /// pixels than the game draws or than the file could hold, or a picture whose decoding would take more memory than
    /// one picture may. With `readAgain`, which must give the same bytes, it
    /// keeps none of them and reads them again for each decoding; `bytes` may then be the file's start alone, and it
    /// reads the whole file when they hold too little of its header. `fileSize` is then the whole file's, if known.
    explicit PictureFile(std::string bytes, std::function<std::string()> readAgain = nullptr,
                         std::optional<std::size_t> fileSize = std::nullopt);

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// The memory that decodings may hold at once, shared by all of them on every thread. The decoders' own buffers
    /// count with the pixels, and each decoding reckons them from the header before it allocates anything.
    static constexpr std::size_t kDecodingBudget = std::size_t{96} << 20;
    /// The most that one decoding may take, and also what those in steps leave over together, so that a decoding at
    /// once always finds room once the others at once are done.
    static constexpr std::size_t kMostDecodingBytes = kDecodingBudget / 2;
    /// The memory that decoding at least `scale` times the size holds at most: the pixels, a first halving of them and
    /// what the format's decoder keeps beside them.
    std::size_t DecodingBytes(float scale = 1) const;

    /// At least `scale` times as wide and as high as the picture, as near to that as the format cheaply allows, and
    /// whole below 1. Throws when the picture is damaged. Waits while other decodings hold the room that it needs.
    Pixels Decode(float scale = 1) const;
    /// Decodes the whole file at the least size that its format decodes to at once, and keeps nothing of it. Throws
    /// when the picture is damaged, as one cut short is, whose header still reads.
    void Check() const;

    /// The same decoding in steps, so that a large picture can be decoded over several frames. A JPEG file is read a
    /// band of rows at a time, and a WebP file a run of its bytes at a time; a PNG file all in one step.
    class Decoding {
    public:
        Decoding(Decoding&&) noexcept;
        Decoding& operator=(Decoding&&) noexcept;
        ~Decoding();

        /// Decodes a little more, and answers whether the picture is done. Throws when it is damaged. Until the
        /// decodings in steps leave it room, it does nothing and the picture is not done.
        bool Step();
        /// Steps until done, and gives up the picture: the very pixels that `Decode` gives at the same scale. Not yet
        /// begun, it waits for room as `Decode` does.
        Pixels Finish();

    private:
        friend class PictureFile;
        struct Jpeg;
        struct Webp;
        Decoding(const PictureFile& file, float scale);
        bool StepJpeg();
        bool StepWebp();

        const PictureFile* _file;
        float _scale;
        /// Taken at the first step, for as long as the decoder's buffers live.
        std::unique_ptr<DecodingBudget::Reservation> _reservation;
        std::unique_ptr<Jpeg> _jpeg;
        std::unique_ptr<Webp> _webp;
        std::optional<Pixels> _pixels;
    };
    /// The file must outlive the decoding.
    Decoding StartDecoding(float scale = 1) const;

private:
    /// Decodes the whole file at a size that its format decodes to at once, within `bytes` of the budget.
    Pixels DecodeAt(int width, int height, std::size_t bytes) const;
    /// Halves a decoded picture while half still holds `scale` of the whole.
    Pixels Shrunk(Pixels pixels, float scale) const;

    std::string _bytes;
    std::function<std::string()> _readAgain;
    int _width = 0;
    int _height = 0;
    /// Its format, in the table of formats, as its header told.
    const PictureFormat* _format = nullptr;
    /// What the decoder keeps beside the pixels whatever the scale: the coefficients of a JPEG file that is read in
    /// several scans, the whole picture that a lossless WebP decoder builds before it converts it.
    std::size_t _decoderBytes = 0;
};

}  // namespace tarnwick
