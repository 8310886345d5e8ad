#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

/// A PNG file's chunk of that type, with its length and checksum.
std::string PngChunk(std::string_view type, const std::string& data);

/// A one-bit PNG file of a black square with that many pixels a side: a few kilobytes that decode to four bytes a
/// pixel, as a hostile bundle holds. A comment brings it to the size of file that can hold so many pixels.
std::string OneBitPng(int side);

}  // namespace tarnwick
