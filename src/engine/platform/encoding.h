#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarnwick {

/// Bytes that are not what their decoder or cipher expects.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

/// The standard alphabet, with padding.
std::string ToBase64(std::string_view bytes);
/// Skips white space; throws DecodeError for anything else that is not Base64.
std::string FromBase64(std::string_view text);

/// Empty for a text without a NUL byte; otherwise says where the first is, in line and column as an editor counts
/// them. A JSON reader takes that byte for the end of the text, so a file that holds one must be refused, not read
/// short and written over.
std::string NulByteProblem(std::string_view text);

inline constexpr std::size_t kMaxGunzippedBytes = std::size_t{64} << 20;

/// Whether the bytes begin like a gzip stream.
bool IsGzip(std::string_view bytes);
std::string Gzip(std::string_view bytes);
/// Throws DecodeError when the stream is damaged, cut short or would unpack to more than `maxBytes`.
std::string Gunzip(std::string_view stream, std::size_t maxBytes = kMaxGunzippedBytes);

}  // namespace tarnwick
