/*
 * Evaluates keyed curves and converts them from and to JSON. `ReadKeys` checks the shape and order
 * of the keys for every kind of value, and `Evaluate` relies on that order for its binary search.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    // Finds the first key later than `time`, so the division below is never by zero. Of two keys
    // at time 1, the second already counts at exactly 1, which makes the jump.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (next == _keys.begin()) {
        return next->Value;
    }
    const Key& previous = *std::prev(next);
    if (next == _keys.end()) {
        return previous.Value;
    }
    const float progress = (time - previous.Time) / (next->Time - previous.Time);
    // Keys (0, 0) and (2, 10) at time 0.5 give a progress of 0.25, and 2.5 if linear.
    return std::lerp(previous.Value, next->Value, Ease(next->Ease, progress));
}

void ReadKeys(const Json& json, JsonReader& reader, FunctionRef<void(float, const Json&, EaseType)> add) {
    float latest = 0;
    reader.ReadItems(json, [&](const Json& key) {
        if (!key.IsArray() || key.Size() < 2 || key.Size() > 3) {
            throw key.Mismatch("[time, value] or [time, value, ease]");
        }
        const Json::Array& parts = key.Items();
        const float time = parts[0].AsFloat();
        // Starting from 0 also refuses negative times; equal times pass.
        if (time < latest) {
            throw JsonError("The times of keys must rise from 0");
        }
        latest = time;
        EaseType ease = EaseType::linear;
        if (parts.size() == 3) {
            reader.Read(ease, parts[2]);
        }
        add(time, parts[1], ease);
    });
}

void Codec<Curve>::Read(Curve& curve, const Json& json, JsonReader& reader) {
    std::vector<Curve::Key> keys;
    ReadKeys(json, reader, [&](float time, const Json& value, EaseType ease) {
        keys.push_back({time, value.AsFloat(), ease});
    });
    curve = Curve(std::move(keys));
}

Json Codec<Curve>::Write(const Curve& curve, JsonWriter& writer) {
    Json json = Json::Array();
    for (const Curve::Key& key : curve.Keys()) {
        json.Push(Json::Array{key.Time, key.Value, writer.Write(key.Ease)});
    }
    return json;
}

}  // namespace tarnwick
