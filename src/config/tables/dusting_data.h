#pragma once

#include <string>

#include "engine/math/vec.h"
#include "engine/reflect/enum_names.h"

namespace tarnwick {

class Fields;

/// The side of the pictures that keeps its authored length.
enum class DustingItemSizeMatch { Height, Width, None };
TARNWICK_ENUM(DustingItemSizeMatch, Height, Width, None);

/// A position as the tables write it.
struct PositionVector {
    float X = 0;
    float Y = 0;

    Vec2 ToVector2() const { return {X, Y}; }
    void Describe(Fields& fields);
};

/// How large a dusted clue and its cover are drawn.
struct DustingTransformScale {
    float ClueScale = 1;
    float CoverScale = 1;

    void Describe(Fields& fields);
};

/// Where a dusted clue and its cover are drawn.
struct DustingTransfromPositionOffset {
    PositionVector CluePositionOffset;
    PositionVector CoverPositionOffset;

    void Describe(Fields& fields);
};

/// The adjustments of the dusting game for one clue.
struct DustingData {
    std::string Key;  ///< The clue's id.
    DustingTransformScale Scales;
    DustingTransfromPositionOffset PositionOffsets;
    DustingItemSizeMatch SizeMatch = DustingItemSizeMatch::Height;
    float CompletionPercentage = 0;  ///< A fraction. At 0 this and the next leave the configuration's value.
    float BrushScale = 0;

    void Describe(Fields& fields);
};

}  // namespace tarnwick
