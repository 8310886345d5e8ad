#pragma once

#include <memory>

#include "engine/animation/curve.h"
#include "engine/event/ref.h"
#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/scene/asset.h"

namespace tarnwick {

class SceneObject;

/// What a `TweenData` animates.
enum class PropertyType {
    none,
    color,
    localScale,
    localPosition,
    position,
    alpha,
    layoutMinHeight,
    layoutPreferedHeight,
    localRotation,
    enable,
    anchorMax,
    anchorMin,
    layoutMinWidth,
    sizeDelta,
    anchoredPosition,
    offsetMax,
    offsetMin,
    motionCurve,
};
TARNWICK_ENUM(PropertyType, none, color, localScale, localPosition, position, alpha, layoutMinHeight,
              layoutPreferedHeight, localRotation, enable, anchorMax, anchorMin, layoutMinWidth, sizeDelta,
              anchoredPosition, offsetMax, offsetMin, motionCurve);

/// Which fields of a `TweenData` hold a property's values.
enum class TweenValueKind { None, Color, Float, Vector, Boolean };

TweenValueKind ValueKindOf(PropertyType property);

/// The animation of one property from a start value to an end value. It is shared, and callers write into it.
class TweenData : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Takes over everything but `recursive` and `additive`. Reversing swaps the ends and inverts `boolean`.
    void CopyValue(const TweenData& tweenData, bool reversed);

    float duration = 1;
    EaseType ease = EaseType::linear;
    /// The ease, when `ease` is `animationCurve`.
    std::shared_ptr<Curve> animationCurve;
    /// The sideways push of a curved motion. Its first and last values are 0.
    std::shared_ptr<Curve> motionCurve;
    float amplitude = 0;
    PropertyType propertyType = PropertyType::none;
    /// An alpha also reaches the active images and texts below the target.
    bool recursive = false;
    /// A played position moves by the difference of the two vectors, from where the target is.
    bool additive = false;
    Color FromColor = Color::Clear();
    Color ToColor = Color::Clear();
    float FromFloat = 0;
    float ToFloat = 0;
    Vec3 FromVector3;
    Vec3 ToVector3;
    /// The active state that an `enable` sets at its end.
    bool boolean = false;
};

/// One entry of a tween group: a `TweenData` with its target and its place in time.
struct TweenParameter {
    void Describe(Fields& fields);

    std::shared_ptr<TweenData> data;
    /// The group's own object when empty.
    Ref<SceneObject> target;
    float delay = 0;
    bool startFromCurrentValue = false;
    /// The objects whose present values serve as the start and the end.
    Ref<SceneObject> startTarget;
    Ref<SceneObject> destinationTarget;
    int sequenceId = 0;
    bool Reversed = false;
};

/// An entry without "data" lists the data's fields among its own, and may give the property with both of its values
/// as one member: `{"localScale": [0.8, 1], "duration": 0.3, "target": "@Panel"}`.
template <>
struct Codec<TweenParameter> {
    static void Read(TweenParameter& parameter, const Json& json, JsonReader& reader);
    static Json Write(const TweenParameter& parameter, JsonWriter& writer);
};

}  // namespace tarnwick
