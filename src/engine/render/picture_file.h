#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/pixels.h"

namespace tarnwick {

/// A PNG, JPEG or WebP picture as it is stored, which takes a small part of the memory of its pixels.
class PictureFile {
public:
    /// Enough of a file's start to hold the header of most pictures.
    static constexpr std::size_t kHeaderBytes = 16 << 10;

    /// Reads only the header. Throws when the bytes are of none of these formats, or when the header declares more
    /// pixels than the game draws or than the file could hold. With `readAgain`, which must give the same bytes, it
    /// keeps none of them and reads them again for each decoding; `bytes` may then be the file's start alone, and it
    /// reads the whole file when they hold too little of its header. `fileSize` is then the whole file's, if known.
    explicit PictureFile(std::string bytes, std::function<std::string()> readAgain = nullptr,
                         std::optional<std::size_t> fileSize = std::nullopt);

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// At least `scale` times as wide and as high as the picture, as near to that as the format cheaply allows, and
    /// whole below 1. Throws when the picture is damaged.
    Pixels Decode(float scale = 1) const;

    /// The same decoding in steps, so that a large picture can be decoded over several frames. A JPEG file is read a
    /// band of rows at a time, and a WebP file a run of its bytes at a time; a PNG file all in one step.
    class Decoding {
    public:
        Decoding(Decoding&&) noexcept;
        Decoding& operator=(Decoding&&) noexcept;
        ~Decoding();

        /// Decodes a little more, and answers whether the picture is done. Throws when it is damaged.
        bool Step();
        /// Steps until done, and gives up the picture: the very pixels that `Decode` gives at the same scale.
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
        std::unique_ptr<Jpeg> _jpeg;
        std::unique_ptr<Webp> _webp;
        std::optional<Pixels> _pixels;
    };
    /// The file must outlive the decoding.
    Decoding StartDecoding(float scale = 1) const;

private:
    /// Halves a decoded picture while half still holds `scale` of the whole.
    Pixels Shrunk(Pixels pixels, float scale) const;

    std::string _bytes;
    std::function<std::string()> _readAgain;
    int _width = 0;
    int _height = 0;
};

}  // namespace tarnwick
