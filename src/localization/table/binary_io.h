#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarnwick {

/// A localization table, or a text in one, is damaged.
class LocalizationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the little-endian fields of a table. Whatever would reach outside the bytes throws.
class TableReader {
public:
    explicit TableReader(std::string_view bytes, std::int64_t offset = 0) : _rest(bytes) { Bytes(offset); }

    std::string_view Bytes(std::int64_t count);
    /// A text after its length, which takes seven bits of each byte, low ones first.
    std::string_view PrefixedText();
    /// The text before the first zero of a field of `size` bytes.
    std::string_view FixedText(int size);

    template <std::integral T>
    T Integer() {
        std::uint64_t value = 0;
        int shift = 0;
        for (const unsigned char byte : Bytes(sizeof(T))) {
            value |= std::uint64_t{byte} << shift;
            shift += 8;
        }
        return static_cast<T>(value);
    }

private:
    std::string_view _rest;
};

/// Writes what `TableReader` reads.
struct TableWriter {
    void PrefixedText(std::string_view text);
    /// Cuts the text so that its zero fits.
    void FixedText(std::string_view text, int size);

    template <std::integral T>
    void Integer(T value) {
        for (std::size_t byte = 0; byte < sizeof(T); ++byte) {
            Bytes += static_cast<char>(static_cast<std::uint64_t>(value) >> (8 * byte));
        }
    }

    std::string Bytes;
};

}  // namespace tarnwick
