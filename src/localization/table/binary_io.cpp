/*
 * Takes fields off the front of a byte view, and appends them to a string in the same layout.
 * Every read passes the bounds check in TableReader::Bytes, and the views it returns point into
 * the source, which must outlive them.
 */
#include "localization/table/binary_io.h"

namespace tarnwick {
namespace {

constexpr unsigned kMoreFollows = 0x80;
constexpr int kBitsPerGroup = 7;

}  // namespace

std::string_view TableReader::Bytes(std::int64_t count) {
    if (count < 0 || count > std::ssize(_rest)) {
        throw LocalizationError("The localization table is truncated or damaged");
    }
    const std::string_view bytes = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return bytes;
}

std::string_view TableReader::PrefixedText() {
    std::int64_t length = 0;
    // At most five length bytes are read. For example, 0xAC 0x02 gives 44 + (2 << 7) = 300.
    for (int shift = 0; shift < 32; shift += kBitsPerGroup) {
        const auto byte = Integer<std::uint8_t>();
        length |= std::int64_t{byte & ~kMoreFollows} << shift;
        if (byte < kMoreFollows) {
            return Bytes(length);
        }
    }
    throw LocalizationError("The localization table has a text of impossible length");
}

std::string_view TableReader::FixedText(int size) {
    const std::string_view field = Bytes(size);
    // Without a zero, find gives npos and the whole field is the text.
    return field.substr(0, field.find('\0'));
}

void TableWriter::PrefixedText(std::string_view text) {
    std::size_t length = text.size();
    for (; length >= kMoreFollows; length >>= kBitsPerGroup) {
        Bytes += static_cast<char>(length | kMoreFollows);
    }
    Bytes += static_cast<char>(length);
    Bytes += text;
}

void TableWriter::FixedText(std::string_view text, int size) {
    // Five bytes hold four characters and a zero: "enus" fits, while "en-us" would become "en-u".
    text = text.substr(0, size - 1);
    Bytes.append(text).append(size - text.size(), '\0');
}

}  // namespace tarnwick
