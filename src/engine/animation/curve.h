#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/reflect/codec.h"

namespace tarnwick {

/// A number over time, authored as `[[time, value], [time, value, "ease"], ...]`.
class Curve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
        /// How the value gets here from the key before.
        EaseType Ease = EaseType::linear;
    };

    Curve() = default;
    /// The keys are in order of time. Two at the same time make a jump.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    /// The first and last values hold outside the keys. A curve without keys is 0.
    float Evaluate(float time) const;
    /// The time of the last key.
    float Length() const { return _keys.empty() ? 0 : _keys.back().Time; }
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

/// Reads a list of keys whose values need not be numbers: `add` gets each one's time, value and ease.
void ReadKeys(const Json& json, JsonReader& reader, FunctionRef<void(float, const Json&, EaseType)> add);

template <>
struct Codec<Curve> {
    static void Read(Curve& curve, const Json& json, JsonReader& reader);
    static Json Write(const Curve& curve, JsonWriter& writer);
};

}  // namespace tarnwick
