#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tarnwick {

/// A colour of eight bits a channel.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Color32&) const = default;
};

/// A picture in processor memory. Row 0 is the bottom one and alpha is not premultiplied.
class Pixels {
public:
    Pixels() = default;
    Pixels(int width, int height, Color32 fill = {});

    std::string EncodePng() const;
    /// Half as wide and as high, rounded up. Each texel is the mean of the four it covers, weighted by their alpha,
    /// so that the colour of a transparent texel cannot darken its edge.
    Pixels Halved() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _data.empty(); }

    /// Throws `std::out_of_range` outside the picture.
    Color32& At(int x, int y) { return _data[IndexOf(x, y)]; }
    Color32 At(int x, int y) const { return _data[IndexOf(x, y)]; }
    std::span<Color32> Row(int y) { return {&At(0, y), static_cast<std::size_t>(_width)}; }
    std::span<const Color32> Row(int y) const { return {&_data[IndexOf(0, y)], static_cast<std::size_t>(_width)}; }
    std::span<Color32> Data() { return _data; }
    std::span<const Color32> Data() const { return _data; }

    bool operator==(const Pixels&) const = default;

private:
    std::size_t IndexOf(int x, int y) const;

    int _width = 0;
    int _height = 0;
    std::vector<Color32> _data;
};

}  // namespace tarnwick
