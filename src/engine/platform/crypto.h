#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/platform/encoding.h"

namespace tarnwick {

/// Digests are raw bytes; ToHex and ToBase64 make texts of them.
std::string Md5(std::string_view bytes);
/// From the stream's position to its end, a piece at a time. Throws if it cannot be read.
std::string Md5(std::istream& stream);
std::string Sha256(std::string_view bytes);

/// Unpredictable bytes, whatever the run's seed.
std::string SecureRandomBytes(std::size_t count);

/// A random identifier in the lower-case form 8-4-4-4-12.
std::string NewGuid();
/// Whether the text has the form 8-4-4-4-12, in hexadecimal digits of either case.
bool IsGuid(std::string_view text);

using DesBlock = std::array<char, 8>;

/// DES in cipher-block-chaining mode with PKCS#7 padding. Weak: only for file formats that require it.
std::string DesCbcEncrypt(std::string_view bytes, const DesBlock& key, const DesBlock& iv);
/// Throws DecodeError when the length or the padding is wrong.
std::string DesCbcDecrypt(std::string_view bytes, const DesBlock& key, const DesBlock& iv);

/// Encrypts and authenticates (AES-256-GCM) under a key derived from `secret`, which must be hard to guess.
std::string Seal(std::string_view bytes, std::string_view secret);
/// Throws DecodeError when the bytes were altered or sealed under another secret.
std::string Unseal(std::string_view sealed, std::string_view secret);

}  // namespace tarnwick
