#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/picture_file.h"
#include "engine/scene/asset.h"

namespace tarnwick {

/// A picture that can be drawn. It needs no OpenGL context: it is uploaded when it is first seen.
class Texture : public Asset {
public:
    /// Whether the pixels stay in processor memory after the upload, to be read or changed.
    enum class Access { DrawOnly, Readable };

    explicit Texture(Pixels pixels, Access access = Access::Readable);
    /// The file is decoded only when the texture is drawn or read, so a picture that nobody sees costs little.
    Texture(PictureFile file, Access access);

    /// One white texel, for plain colour.
    static const std::shared_ptr<Texture>& White();

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsReadable() const { return _access == Access::Readable; }

    /// Throws unless the texture is readable.
    const Pixels& GetPixels() const;
    /// The nearest texel; row 0 is the bottom one. Throws unless the texture is readable.
    Color GetPixel(int x, int y) const;
    /// Replaces the whole picture, which may change its size.
    void SetPixels(Pixels pixels);
    /// Overwrites the block whose bottom left texel is (x, y). Throws unless it fits, and unless the texture is
    /// readable or draw-only without a file. A draw-only texture whose picture has been taken keeps the block for the
    /// next upload.
    void SetPixels(int x, int y, const Pixels& block);

    /// Grows with every change of the picture.
    std::uint64_t Version() const { return _version; }

    /// Throws unless its file, if it has one, decodes whole: a damaged picture whose header reads would otherwise show
    /// only when it is drawn.
    void CheckFile() const;
    /// Whether its picture can be taken again for an upload, being decoded from its file, as it is until changed.
    bool CanDecodeAgain() const { return _file.has_value(); }
    /// Whether an upload may be decoded smaller than the picture, and decoded again when it is needed larger.
    bool CanShrink() const { return _file && !IsReadable(); }
    /// For an upload, at least `scale` times the size if the texture can shrink, else whole. Only a readable
    /// texture keeps a copy: a draw-only one that has no file gives up its picture.
    Pixels TakePixels(float scale);
    /// The memory that decoding it at `scale` holds at most, as `PictureFile::DecodingBytes`; none without a file.
    std::size_t DecodingBytes(float scale) const { return _file ? _file->DecodingBytes(scale) : 0; }
    /// The same decoding as `TakePixels` gives a texture that can shrink, in steps. The texture must outlive it, and
    /// its picture must not change meanwhile. Throws `std::logic_error` unless the texture can shrink.
    PictureFile::Decoding StartDecoding(float scale) const;

    /// A block of texels changed since the picture was taken, whose bottom left texel is (x, y).
    struct Patch {
        int x = 0;
        int y = 0;
        Pixels block;
    };
    /// Whether blocks have changed since the picture was taken, so that only they need uploading.
    bool HasPatches() const { return !_patches.empty(); }
    /// The blocks changed since the picture or the last of them was taken, in order.
    std::vector<Patch> TakePatches() { return std::exchange(_patches, {}); }

protected:
    /// A texture whose picture does not come from processor memory.
    Texture(int width, int height);
    void MarkChanged() { ++_version; }

private:
    /// Throws `AssetError` with the texture's name, since a damaged picture shows only now.
    Pixels DecodeFile(float scale = 1) const;

    /// Gone once the picture has been changed.
    std::optional<PictureFile> _file;
    mutable Pixels _pixels;
    std::vector<Patch> _patches;
    int _width;
    int _height;
    Access _access;
    std::uint64_t _version = 1;
};

}  // namespace tarnwick
