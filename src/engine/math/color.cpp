/*
 * Converts colours from and to hexadecimal text, packing the channels into 32 bits with red on top
 * and alpha at the bottom.
 */
#include "engine/math/color.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>

#include "engine/math/vec.h"

namespace tarnwick {

std::optional<Color> Color::FromHex(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end of the text, or "#12345g" would pass as a shorter number.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    if (!hasAlpha) {
        // Without alpha the colour is opaque: 0xff8000 becomes 0xff8000ff.
        bits = bits << 8 | 0xFF;
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
    // Clamping keeps each channel to two digits; 0.5 gives 127.5, rounded to 128, written "80".
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace tarnwick
