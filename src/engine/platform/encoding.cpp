/*
 * Converts bytes to and from hexadecimal, Base64 and gzip, and locates NUL bytes in texts. The
 * functions keep no state between calls. Input that cannot be decoded throws DecodeError, whereas
 * zlib failing to set up throws std::bad_alloc.
 */
#include "engine/platform/encoding.h"

#define ZLIB_CONST
#include <fmt/format.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <memory>

namespace tarnwick {
namespace {

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Adding 16 to the window bits makes zlib write and expect a gzip header and trailer instead of
// its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;

using ZlibCleanUp = std::unique_ptr<z_stream, int (*)(z_streamp)>;

const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Writable(char* bytes) {
    return reinterpret_cast<unsigned char*>(bytes);
}

// The stream only points at the input, which must outlive it.
z_stream StreamOver(std::string_view input) {
    z_stream stream{};
    stream.next_in = Unsigned(input);
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

}  // namespace

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const char character : bytes) {
        const auto byte = static_cast<unsigned char>(character);
        text += kDigits[byte / 16];
        text += kDigits[byte % 16];
    }
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // Each started group of three bytes takes four characters: 4 bytes need (4 + 2) / 3 * 4 = 8.
    // The encoder also writes a closing NUL, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Writable(text.data()), Unsigned(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Only these last characters may lie outside the alphabet. In "QUI=" the first stray is at 3,
    // where the padding begins, so it passes; in "Q=I=" it is at 1 and the text is refused.
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    // The library's decoder would accept "=" anywhere.
    if (digits.size() % 4 != 0 || digits.find_first_not_of(kBase64Alphabet) < digits.size() - padding) {
        throw DecodeError("The text is not valid Base64");
    }
    std::string bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Writable(bytes.data()), Unsigned(digits), static_cast<int>(digits.size()));
    // The decoder turns padding into zero bytes, which are cut off here: "QUI=" fills three bytes
    // and keeps two, "AB".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string NulByteProblem(std::string_view text) {
    const std::size_t nul = text.find('\0');
    if (nul == std::string_view::npos) {
        return {};
    }
    const std::string_view before = text.substr(0, nul);
    // On the first line rfind finds nothing, and adding 1 to npos wraps to 0, the start of the
    // text.
    const std::size_t lineStart = before.rfind('\n') + 1;
    const auto line = std::ranges::count(before, '\n') + 1;
    // UTF-8 continuation bytes are not counted, so an accented letter of two bytes takes one
    // column. A NUL right after one such letter on a line is at column 2.
    const auto column =
        std::ranges::count_if(before.substr(lineStart),
                              [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }) +
        1;
    return fmt::format("there is a NUL byte at line {}, column {}, and what follows it would be left out", line,
                       column);
}

bool IsGzip(std::string_view bytes) {
    return bytes.starts_with("\x1f\x8b");
}

std::string Gzip(std::string_view bytes) {
    z_stream zlib = StreamOver(bytes);
    if (deflateInit2(&zlib, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kDefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    // Created only after the set-up succeeded; it releases zlib's inner buffers on every way out,
    // not the stream variable itself.
    const ZlibCleanUp cleanUp(&zlib, deflateEnd);
    // With room for the worst case, a single deflate call must reach the end of the stream, so any
    // other result is an error.
    std::string stream(deflateBound(&zlib, bytes.size()), '\0');
    zlib.next_out = Writable(stream.data());
    zlib.avail_out = static_cast<uInt>(stream.size());
    if (deflate(&zlib, Z_FINISH) != Z_STREAM_END) {
        throw std::runtime_error("Compression failed");
    }
    stream.resize(zlib.total_out);
    return stream;
}

std::string Gunzip(std::string_view stream, std::size_t maxBytes) {
    z_stream zlib = StreamOver(stream);
    if (inflateInit2(&zlib, kGzipWindowBits) != Z_OK) {
        throw std::bad_alloc();
    }
    const ZlibCleanUp cleanUp(&zlib, inflateEnd);
    std::string bytes;
    std::array<char, 65536> buffer;
    for (int result = Z_OK; result != Z_STREAM_END;) {
        zlib.next_out = Writable(buffer.data());
        zlib.avail_out = static_cast<uInt>(buffer.size());
        // When the input ends too early, inflate can make no progress and returns an error without
        // a message, hence "cut short".
        result = inflate(&zlib, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) {
            throw DecodeError(std::string("Damaged gzip stream: ") + (zlib.msg != nullptr ? zlib.msg : "cut short"));
        }
        bytes.append(buffer.data(), buffer.size() - zlib.avail_out);
        // Checked after each piece, so a small stream that unpacks to something huge overshoots
        // the limit by at most one buffer.
        if (bytes.size() > maxBytes) {
            throw DecodeError("The gzip stream unpacks to more than " + std::to_string(maxBytes) + " bytes");
        }
    }
    return bytes;
}

}  // namespace tarnwick
