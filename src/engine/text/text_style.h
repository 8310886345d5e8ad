#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace tarnwick {

class Fields;

/// A border around every letter; none while its width is 0.
struct TextOutline {
    tarnwick::Color Color = tarnwick::Color::Black();
    float Width = 0;

    void Describe(Fields& fields);
    bool operator==(const TextOutline&) const = default;
};

/// A copy of the text behind it; none while its offset is zero.
struct TextShadow {
    tarnwick::Color Color = tarnwick::Color::Black();
    Vec2 Offset;

    void Describe(Fields& fields);
    bool operator==(const TextShadow&) const = default;
};

/// The look of a text, apart from its colour.
struct TextStyle {
    /// One of the theme's fonts.
    std::string Font = "text";
    float Size = 48;
    float LineSpacing = 1;
    /// In ems.
    float LetterSpacing = 0;
    bool UpperCase = false;
    TextOutline Outline;
    TextShadow Shadow;

    void Describe(Fields& fields);
    bool operator==(const TextStyle&) const = default;
};

}  // namespace tarnwick
