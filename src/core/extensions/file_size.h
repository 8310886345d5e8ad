#pragma once

#include <cstdint>
#include <string>

namespace tarnwick {

/// A byte count for people: "1,024.00 B", "1.50kB", "5.00GB". A unit is used only above its own size.
std::string ToFileSize(std::int64_t bytes, int precision = 2);

}  // namespace tarnwick
