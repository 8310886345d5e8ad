/*
 * Turns the settings of an authored object into its placement, activity, layer and tags. Values
 * are read into locals or straight into the object, then the rect is applied, the scale set and
 * the object switched on or off. The locals have defaults that are written even when their key is
 * absent, so leaving out "scale" sets it to 1 and leaving out "active" turns the object on.
 */
#include "engine/scene/object_settings.h"

#include <algorithm>

#include "engine/reflect/fields.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {
namespace {

struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

// Y runs upward, so top is 1. Equal min and max on an axis pin the rect to a point there;
// different ones stretch it.
constexpr AnchorPreset kAnchorPresets[] = {
    {"center", {0.5F, 0.5F}, {0.5F, 0.5F}}, {"top", {0.5F, 1}, {0.5F, 1}},
    {"bottom", {0.5F, 0}, {0.5F, 0}},       {"left", {0, 0.5F}, {0, 0.5F}},
    {"right", {1, 0.5F}, {1, 0.5F}},        {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"stretch", {0, 0}, {1, 1}},
    {"stretch-top", {0, 1}, {1, 1}},        {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},       {"stretch-right", {1, 0}, {1, 1}},
    {"stretch-x", {0, 0.5F}, {1, 0.5F}},    {"stretch-y", {0.5F, 0}, {0.5F, 1}},
};

/// One number for both axes, or `[x, y]`.
Vec2 ReadPair(const Json& json) {
    return json.IsNumber() ? Vec2{json.AsFloat(), json.AsFloat()} : FromJson<Vec2>(json);
}

/// Two pairs as four numbers, or one pair for both.
std::pair<Vec2, Vec2> ReadTwoPairs(const Json& json) {
    if (json.Size() != 4) {
        return {ReadPair(json), ReadPair(json)};
    }
    const auto numbers = FromJson<Vec4>(json);
    return {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
}

struct AuthoredRect {
    Json anchor = "center";
    std::optional<Vec2> pivot;
    Vec2 pos;
    Vec2 size = Placement().sizeDelta;
    Json margin = 0;

    void Describe(Fields& fields) {
        fields.Add("anchor", anchor);
        fields.Add("pivot", pivot);
        fields.Add("pos", pos);
        fields.Add("size", size);
        fields.Add("margin", margin);
    }

    void ApplyTo(Placement& placement) const {
        ApplyAnchor(placement);
        // Must follow ApplyAnchor, since a preset sets a pivot that an authored one overrides.
        placement.pivot = pivot.value_or(placement.pivot);
        placement.anchoredPosition = pos;
        placement.sizeDelta = size;
        const auto [low, high] = ReadTwoPairs(margin);
        for (const int axis : {0, 1}) {
            // On a stretched axis the margins replace the authored size and shift the position.
            // With margins 10 and 30 and pivot 0.5, the size delta is -40 and the position gains
            // 10 - 20 = -10. An axis with equal anchors ignores the margin.
            if (placement.anchorMin[axis] != placement.anchorMax[axis]) {
                placement.sizeDelta[axis] = -(low[axis] + high[axis]);
                placement.anchoredPosition[axis] += low[axis] + placement.sizeDelta[axis] * placement.pivot[axis];
            }
        }
    }

    void ApplyAnchor(Placement& placement) const {
        if (!anchor.IsString()) {
            std::tie(placement.anchorMin, placement.anchorMax) = ReadTwoPairs(anchor);
            return;
        }
        const auto* preset = std::ranges::find(kAnchorPresets, anchor.AsString(), &AnchorPreset::name);
        if (preset == std::end(kAnchorPresets)) {
            throw JsonError("unknown anchor \"" + anchor.AsString() + '"');
        }
        placement.anchorMin = preset->min;
        placement.anchorMax = preset->max;
        // The pivot sits midway between the anchors: "stretch-top" gives (0.5, 1). Anchors given
        // as numbers leave the pivot alone.
        placement.pivot = (preset->min + preset->max) * 0.5F;
    }
};

}  // namespace

void ApplyObjectSettings(SceneObject& object, const Json& settings) {
    AuthoredRect rect;
    Json scale = 1;
    bool active = true;
    std::string tag;
    JsonReader(kAuthoredDialect).ReadFields(settings, [&](Fields& fields) {
        fields.Add("rect", rect);
        fields.Add("scale", scale);
        fields.Add("rotation", object.transform.rotation);
        fields.Add("active", active);
        fields.Add("layer", object.layer);
        fields.Add("tag", tag);
        fields.Add("tags", object.tags);
    });
    rect.ApplyTo(object.transform);
    object.transform.scale = ReadPair(scale);
    object.SetActive(active);
    // Appended after reading, so it joins "tags" whichever of the two keys comes first.
    if (!tag.empty()) {
        object.tags.push_back(tag);
    }
}

}  // namespace tarnwick
