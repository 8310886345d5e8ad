/*
 * Holds a picture as decoded pixels, as a file still to be decoded, or as neither once a draw-only
 * picture has been taken for its upload. A readable texture decodes its file when first read and
 * keeps the result, while a draw-only one decodes it afresh at each taking. A change of picture
 * drops the file and raises the version, by which an uploaded copy is known to be stale.
 */
#include "engine/render/texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace tarnwick {

Texture::Texture(Pixels pixels, Access access)
    : _pixels(std::move(pixels)), _width(_pixels.Width()), _height(_pixels.Height()), _access(access) {}

Texture::Texture(PictureFile file, Access access)
    : _file(std::move(file)), _width(_file->Width()), _height(_file->Height()), _access(access) {}

Texture::Texture(int width, int height) : _width(width), _height(height), _access(Access::DrawOnly) {}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto kWhite = std::make_shared<Texture>(Pixels(1, 1, {255, 255, 255, 255}));
    return kWhite;
}

const Pixels& Texture::GetPixels() const {
    if (!IsReadable()) {
        throw std::logic_error("The texture is not readable");
    }
    if (_file && _pixels.Empty()) {
        _pixels = DecodeFile();
    }
    return _pixels;
}

Color Texture::GetPixel(int x, int y) const {
    const Color32 texel = GetPixels().At(std::max(std::min(x, _width - 1), 0), std::max(std::min(y, _height - 1), 0));
    return {texel.r / 255.0F, texel.g / 255.0F, texel.b / 255.0F, texel.a / 255.0F};
}

void Texture::SetPixels(Pixels pixels) {
    _file.reset();
    // Patches left from the old picture could otherwise be uploaded instead of the new one.
    _patches.clear();
    _pixels = std::move(pixels);
    _width = _pixels.Width();
    _height = _pixels.Height();
    MarkChanged();
}

void Texture::SetPixels(int x, int y, const Pixels& block) {
    if (_file && !IsReadable()) {
        throw std::logic_error("The texture is not readable");
    }
    // Once x and y are known not to be negative, subtracting them from the size cannot overflow,
    // as adding them to the block's size might. In a texture 10 wide, a block 4 wide fits at x = 6
    // but not at 7.
    if (x < 0 || y < 0 || block.Width() > _width - x || block.Height() > _height - y) {
        throw std::out_of_range("The block does not fit the texture");
    }
    if (block.Empty()) {
        return;
    }
    // Readable, the texture decodes its file first, so that the rest of the picture stays.
    if (IsReadable()) {
        GetPixels();
    }
    // This waits until after the decoding above, which needs the file and may throw, leaving the
    // texture as it was.
    _file.reset();
    MarkChanged();
    if (_pixels.Empty()) {
        _patches.push_back({x, y, block});
        return;
    }
    for (int row = 0; row < block.Height(); ++row) {
        std::ranges::copy(block.Row(row), &_pixels.At(x, y + row));
    }
}

Pixels Texture::TakePixels(float scale) {
    if (IsReadable()) {
        return GetPixels();
    }
    // The exchange leaves `_pixels` empty, by which a later `SetPixels` knows to keep its block as
    // a patch.
    return _file ? DecodeFile(scale) : std::exchange(_pixels, {});
}

PictureFile::Decoding Texture::StartDecoding(float scale) const {
    if (!CanShrink()) {
        throw std::logic_error("Only a draw-only picture from a file is decoded in steps");
    }
    try {
        return _file->StartDecoding(scale);
    } catch (const std::exception& error) {
        throw AssetError(fmt::format("{}: {}", Name(), error.what()));
    }
}

void Texture::CheckFile() const {
    if (_file) {
        _file->Check();
    }
}

Pixels Texture::DecodeFile(float scale) const {
    try {
        return _file->Decode(scale);
    } catch (const std::exception& error) {
        throw AssetError(fmt::format("{}: {}", Name(), error.what()));
    }
}

}  // namespace tarnwick
