#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/math/vec.h"

namespace tarnwick {

class SceneObject;
struct TrackProperty;

/// One property of one object over time, authored as `"Panel/Icon:scale": keys` or with a constant for the keys.
class Track {
public:
    /// Throws `JsonError` for an unknown property or keys that do not fit it.
    Track(std::string name, const Json& keys, JsonReader& reader);

    const std::string& Name() const { return _name; }
    /// From the animator's object; empty for that object itself.
    const std::string& Path() const { return _path; }
    float Length() const { return _channels[0].Length(); }

    /// `shown` is what the tracks of this name last gave the object, and is brought up to date.
    void Apply(SceneObject& object, float time, Vec4& shown) const;

private:
    std::string _name;
    std::string _path;
    const TrackProperty* _property;
    std::array<Curve, 4> _channels;
};

}  // namespace tarnwick
