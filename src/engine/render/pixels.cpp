/*
 * Builds, halves and PNG-encodes a block of colours kept in one vector, row after row from the
 * bottom. The constructor fixes its size, IndexOf guards access to single texels, and Halved and
 * EncodePng walk the vector directly.
 */
#include "engine/render/pixels.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tarnwick {

Pixels::Pixels(int width, int height, Color32 fill) : _width(width), _height(height) {
    if (width < 0 || height < 0) {
        throw std::invalid_argument(fmt::format("A picture cannot measure {} by {}", width, height));
    }
    // Widening one side first keeps the product out of int: 50000 by 50000 is 2.5 billion texels.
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
    // PNG stores the top row first, so a negative stride makes libpng walk the rows backwards. A
    // picture 100 texels wide has a stride of -400 bytes.
    const int bottomUpStride = -_width * static_cast<int>(sizeof(Color32));
    if (Empty() || !png_image_write_to_memory(&image, bytes.data(), &size, 0, _data.data(), bottomUpStride, nullptr)) {
        throw std::runtime_error(fmt::format("Cannot encode a picture of {} by {}", _width, _height));
    }
    // The buffer was sized for the worst case; libpng has since set the size to what it wrote.
    bytes.resize(size);
    return bytes;
}

Pixels Pixels::Halved() const {
    Pixels half((_width + 1) / 2, (_height + 1) / 2);
    Color32* out = half._data.data();
    for (int y = 0; y < half._height; ++y) {
        const Color32* lower = &_data[static_cast<std::size_t>(2 * y) * _width];
        // An odd last row or column stands in for its missing neighbour: at height 5, y = 2 pairs
        // row 4 with itself.
        const Color32* upper = &_data[static_cast<std::size_t>(std::min(2 * y + 1, _height - 1)) * _width];
        for (int x = 0; x < half._width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, _width - 1);
            const std::array quad{lower[left], lower[right], upper[left], upper[right]};
            int alpha = 0;
            int red = 0;
            int green = 0;
            int blue = 0;
            for (const Color32 texel : quad) {
                alpha += texel.a;
                red += texel.r * texel.a;
                green += texel.g * texel.a;
                blue += texel.b * texel.a;
            }
            // One texel of red 200 and alpha 255 among three clear ones gives (51000 + 127) / 255
            // = 200, with alpha 257 / 4 = 64.
            const auto channel = [alpha](int weighted) {
                return static_cast<std::uint8_t>(alpha == 0 ? 0 : (weighted + alpha / 2) / alpha);
            };
            *out++ = {channel(red), channel(green), channel(blue), static_cast<std::uint8_t>((alpha + 2) / 4)};
        }
    }
    return half;
}

std::size_t Pixels::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw std::out_of_range(fmt::format("({}, {}) is outside a picture of {} by {}", x, y, _width, _height));
    }
    return static_cast<std::size_t>(y) * _width + x;
}

}  // namespace tarnwick
