#include "engine/render/pixels.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace tarnwick {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    if (surface == nullptr) {
        throw std::runtime_error(fmt::format("Cannot decode the picture: {}", SDL_GetError()));
    }
    return {surface, &SDL_FreeSurface};
}

}  // namespace

Pixels::Pixels(int width, int height, Color32 fill) : _width(width), _height(height) {
    if (width < 0 || height < 0) {
        throw std::invalid_argument(fmt::format("A picture cannot measure {} by {}", width, height));
    }
    _data.assign(static_cast<std::size_t>(width) * height, fill);
}

Pixels Pixels::Decode(std::string_view bytes) {
    // The codecs would otherwise load themselves on first use, which is not safe from two threads.
    [[maybe_unused]] static const int kCodecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);

    const Surface file = Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    const Surface rgba = Own(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Pixels pixels(rgba->w, rgba->h);
    const auto* source = static_cast<const std::byte*>(rgba->pixels);
    for (int y = rgba->h - 1; y >= 0; --y, source += rgba->pitch) {
        const std::span<Color32> row = pixels.Row(y);
        std::memcpy(row.data(), source, row.size_bytes());
    }
    return pixels;
}

std::string Pixels::EncodePng() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = _width;
    image.height = _height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;

    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    const int bottomUpStride = -_width * static_cast<int>(sizeof(Color32));
    if (Empty() || !png_image_write_to_memory(&image, bytes.data(), &size, 0, _data.data(), bottomUpStride, nullptr)) {
        throw std::runtime_error(fmt::format("Cannot encode a picture of {} by {}", _width, _height));
    }
    bytes.resize(size);
    return bytes;
}

std::size_t Pixels::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw std::out_of_range(fmt::format("({}, {}) is outside a picture of {} by {}", x, y, _width, _height));
    }
    return static_cast<std::size_t>(y) * _width + x;
}

}  // namespace tarnwick
