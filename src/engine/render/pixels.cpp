#include "engine/render/pixels.h"

#include <fmt/format.h>
#include <png.h>

#include <stdexcept>

namespace tarnwick {

Pixels::Pixels(int width, int height, Color32 fill) : _width(width), _height(height) {
    if (width < 0 || height < 0) {
        throw std::invalid_argument(fmt::format("A picture cannot measure {} by {}", width, height));
    }
    _data.assign(static_cast<std::size_t>(width) * height, fill);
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
