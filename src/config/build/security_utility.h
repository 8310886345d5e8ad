#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/platform/crypto.h"

/// The digests that stored content is checked with: 32 lower-case hexadecimal digits.
namespace tarnwick::SecurityUtility {

inline std::string Md5Digest(std::string_view bytes) {
    return ToHex(Md5(bytes));
}

/// From the stream's position to its end.
inline std::string Md5Digest(std::istream& stream) {
    return ToHex(Md5(stream));
}

}  // namespace tarnwick::SecurityUtility
