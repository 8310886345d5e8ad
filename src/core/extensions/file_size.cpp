/*
 * Picks the largest unit that the byte count exceeds, then builds the text in two parts:
 * `FormatNumber` writes the whole part and fmt the decimals.
 */
#include "core/extensions/file_size.h"

#include <fmt/format.h>

#include <cmath>
#include <string_view>

#include "engine/text/unicode.h"

namespace tarnwick {
namespace {

constexpr std::int64_t kOneKiloByte = 1024;
constexpr std::int64_t kOneMegaByte = 1024 * kOneKiloByte;
constexpr std::int64_t kOneGigaByte = 1024 * kOneMegaByte;

std::string InUnits(std::int64_t bytes, std::int64_t unit, std::string_view suffix, int precision) {
    // Rounded here, halves away from zero; the formatter would round them to even.
    const double scale = std::pow(10.0, precision);
    const double size = std::round(static_cast<double>(bytes) / static_cast<double>(unit) * scale) / scale;
    const double whole = std::trunc(size);
    // For 1536 bytes in kB at precision 2, `size` is 1.5 and "0.50" loses its leading zero to give
    // ".50". Precision 0 leaves an empty fraction.
    const std::string fraction = fmt::format("{:.{}f}", std::abs(size - whole), precision).substr(1);
    return fmt::format("{}{}{}", Unicode::FormatNumber(static_cast<std::int64_t>(whole)), fraction, suffix);
}

}  // namespace

std::string ToFileSize(std::int64_t bytes, int precision) {
    // Largest first, because the first match returns. Zero and negative counts exceed no unit and
    // are shown in bytes.
    for (const auto& [unit, suffix] : {std::pair(kOneGigaByte, "GB"), {kOneMegaByte, "MB"}, {kOneKiloByte, "kB"}}) {
        if (bytes > unit) {
            return InUnits(bytes, unit, suffix, precision);
        }
    }
    return InUnits(bytes, 1, " B", precision);
}

}  // namespace tarnwick
