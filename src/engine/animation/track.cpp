/*
 * Parses one animated property and applies it to an object. `Track` splits its name into path and
 * property, looks the property up in `kProperties`, and spreads each key over four curves. `Apply`
 * evaluates these and passes the result to the property's setter, so a new property needs only a
 * row in the table, unless its values are of a new kind.
 */
#include "engine/animation/track.h"

#include <algorithm>
#include <string_view>

#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

/// Something that tracks can animate. Values of every kind travel as four floats.
struct TrackProperty {
    // Decides how `ReadValue` reads a key, and that a `Switch` jumps instead of blending.
    enum class Kind { Number, Pair, Color, Switch };

    std::string_view name;
    Kind kind;
    void (*set)(SceneObject& object, Vec4 value);
    /// `set` is given the change since the last frame, so that the track adds to whatever else moves the object.
    bool isRelative = false;
};

namespace {

using Kind = TrackProperty::Kind;

// Adds the group on first use. The clamp matters because some eases overshoot 0 and 1.
void SetAlpha(SceneObject& object, Vec4 alpha) {
    const auto group = object.GetComponent<CanvasGroup>();
    (group ? group : object.AddComponent<CanvasGroup>())->Alpha = Clamp01(alpha.x);
}

void SetColor(SceneObject& object, Vec4 color) {
    object.GetComponent<Graphic>()->SetColor({color.x, color.y, color.z, color.w});
}

constexpr TrackProperty kProperties[] = {
    {"pos", Kind::Pair,
     [](SceneObject& o, Vec4 v) {
         o.transform.anchoredPosition = Vec2{v.x, v.y};
     }},
    {"x", Kind::Number, [](SceneObject& o, Vec4 v) { o.transform.anchoredPosition.x = v.x; }},
    {"y", Kind::Number, [](SceneObject& o, Vec4 v) { o.transform.anchoredPosition.y = v.x; }},
    {"offset", Kind::Pair,
     [](SceneObject& o, Vec4 v) {
         o.transform.anchoredPosition += Vec2{v.x, v.y};
     },
     true},
    {"size", Kind::Pair,
     [](SceneObject& o, Vec4 v) {
         o.transform.sizeDelta = Vec2{v.x, v.y};
     }},
    {"pivot", Kind::Pair,
     [](SceneObject& o, Vec4 v) {
         o.transform.pivot = Vec2{v.x, v.y};
     }},
    {"anchorMin", Kind::Pair,
     [](SceneObject& o, Vec4 v) {
         o.transform.anchorMin = Vec2{v.x, v.y};
     }},
    {"anchorMax", Kind::Pair,
     [](SceneObject& o, Vec4 v) {
         o.transform.anchorMax = Vec2{v.x, v.y};
     }},
    {"scale", Kind::Pair,
     [](SceneObject& o, Vec4 v) {
         o.transform.scale = Vec2{v.x, v.y};
     }},
    {"rotation", Kind::Number, [](SceneObject& o, Vec4 v) { o.transform.rotation = v.x; }},
    {"alpha", Kind::Number, SetAlpha},
    {"color", Kind::Color, SetColor},
    {"fill", Kind::Number, [](SceneObject& o, Vec4 v) { o.GetComponent<Image>()->SetFillAmount(v.x); }},
    {"active", Kind::Switch, [](SceneObject& o, Vec4 v) { o.SetActive(v.x != 0); }},
};

// The result points into the static table, so a track can keep its address.
const TrackProperty& PropertyNamed(std::string_view name) {
    const auto* property = std::ranges::find(kProperties, name, &TrackProperty::name);
    if (property == std::end(kProperties)) {
        throw JsonError("No track can animate \"" + std::string(name) + "\"");
    }
    return *property;
}

std::array<float, 4> ReadValue(Kind kind, const Json& json, JsonReader& reader) {
    if (kind == Kind::Switch) {
        return {json.AsBool() ? 1.0F : 0.0F};
    }
    if (kind == Kind::Color) {
        Color color;
        reader.Read(color, json);
        return {color.r, color.g, color.b, color.a};
    }
    // A plain number fills both halves of a pair, so a "scale" of 2 means (2, 2). Floats that are
    // not given are 0.
    if (kind == Kind::Number || json.IsNumber()) {
        return {json.AsFloat(), json.AsFloat()};
    }
    Vec2 pair;
    reader.Read(pair, json);
    return {pair.x, pair.y};
}

}  // namespace

Track::Track(std::string name, const Json& keys, JsonReader& reader) : _name(std::move(name)) {
    const std::size_t colon = _name.rfind(':');
    _path = colon == std::string::npos ? "" : _name.substr(0, colon);
    // Splits at the last colon: "Panel/Icon:scale" gives the path "Panel/Icon" and the property
    // "scale". Without a colon, `npos + 1` wraps to 0 and the whole name is the property. This
    // must be set before `add` runs, which reads the kind.
    _property = &PropertyNamed(std::string_view(_name).substr(colon + 1));

    std::array<std::vector<Curve::Key>, 4> channels;
    const auto add = [&](float time, const Json& json, EaseType ease) {
        const std::array<float, 4> value = ReadValue(_property->kind, json, reader);
        for (std::size_t index = 0; index < channels.size(); ++index) {
            std::vector<Curve::Key>& channel = channels[index];
            // Repeats the old value at the time of the new key, so that nothing is blended. Off at
            // 0 and on at 1 become (0, 0), (1, 0), (1, 1), which stays 0 right up to 1.
            if (_property->kind == Kind::Switch && !channel.empty()) {
                channel.push_back({time, channel.back().Value});
            }
            // All channels get the same key times, which is why `Length` can ask the first alone.
            channel.push_back({time, value[index], ease});
        }
    };
    // Keys are told from a constant by their first item being a list: [[0, 1], [2, 3]] is keys,
    // [2, 3] a constant pair. A constant becomes one key at 0 and adds no length.
    if (keys.IsArray() && keys.Size() > 0 && keys.Items()[0].IsArray()) {
        ReadKeys(keys, reader, add);
    } else {
        add(0, keys, EaseType::linear);
    }
    std::ranges::transform(channels, _channels.begin(), [](auto& channel) { return Curve(std::move(channel)); });
}

void Track::Apply(SceneObject& object, float time, Vec4& shown) const {
    const auto at = [&](std::size_t channel) { return _channels[channel].Evaluate(time); };
    const Vec4 value{at(0), at(1), at(2), at(3)};
    // A relative track that showed 10 and now stands at 14 moves the object by 4. When it starts
    // again at 0 after ending at 30, it moves the object back by 30.
    const Vec4 before = std::exchange(shown, value);
    _property->set(object, _property->isRelative ? value - before : value);
}

}  // namespace tarnwick
