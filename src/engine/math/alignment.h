#pragma once

#include "engine/math/vec.h"
#include "engine/reflect/enum_names.h"

namespace tarnwick {

/// Where content sits in a box that is larger than it.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
TARNWICK_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// The shares of the spare room that lie to the left of the content and above it.
inline Vec2 LeadingShare(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return Vec2{static_cast<float>(column), static_cast<float>(row)} / 2;
}

}  // namespace tarnwick
