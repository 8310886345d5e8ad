/*
 * Builds a PNG in memory from its signature and a run of chunks, with zlib giving both the
 * compressed pixels and the checksums.
 */
#include "support/one_bit_png.h"

#include <zlib.h>

#include <cstdint>
#include <string_view>

namespace tarnwick {

std::string PngChunk(std::string_view type, const std::string& data) {
    const auto bigEndian = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    // The checksum covers the type and the data, while the length counts the data alone.
    const std::string typed = std::string(type) + data;
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typed +
           bigEndian(static_cast<std::uint32_t>(
               crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

std::string OneBitPng(int side) {
    // A row is one filter byte, then eight pixels to a byte, rounded up: 10 pixels take 1 + 2 = 3
    // bytes. All zeros mean no filter and black.
    const std::size_t rowBytes = 1 + (side + 7) / 8;
    const std::string rows(rowBytes * side, '\0');
    std::string deflated(compressBound(static_cast<uLong>(rows.size())), '\0');
    uLongf deflatedSize = deflated.size();
    compress2(reinterpret_cast<Bytef*>(deflated.data()), &deflatedSize, reinterpret_cast<const Bytef*>(rows.data()),
              rows.size(), 9);
    deflated.resize(deflatedSize);
    // Holds two bytes of the side, so it must be at most 65535; 300 becomes 0, 0, 1, 44.
    const char sideBytes[] = {0, 0, static_cast<char>(side >> 8), static_cast<char>(side & 0xFF)};
    const std::string header = std::string(sideBytes, 4) + std::string(sideBytes, 4) + std::string("\x01\0\0\0\0", 5);
    return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", header) +
           PngChunk("tEXt", "Comment" + std::string(1, '\0') + std::string(512, 'x')) + PngChunk("IDAT", deflated) +
           PngChunk("IEND", "");
}

}  // namespace tarnwick
