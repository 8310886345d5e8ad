/*
 * Converts between fractions along a track and the anchors or pointer positions on it, mirroring
 * reversed directions so that callers count from the track's start.
 */
#include "engine/ui/track_control.h"

#include "engine/reflect/fields.h"
#include "engine/render/camera.h"

namespace tarnwick {

void TrackControl::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("Direction", Direction);
    fields.Add("Handle", Handle).Optional();
}

void TrackControl::Span(SceneObject& part, float from, float to) const {
    // Reversed, the span from 0 to 0.3 becomes the anchors 0.7 and 1, so the lower anchor stays
    // the minimum.
    part.transform.anchorMin[Axis()] = IsReversed() ? 1 - to : from;
    part.transform.anchorMax[Axis()] = IsReversed() ? 1 - from : to;
}

std::optional<float> TrackControl::PlaceOf(const PointerEventData& event, const Ref<SceneObject>& part) const {
    if (!AcceptsInput() || !part || !part->Parent()) {
        return std::nullopt;
    }
    const Transform& track = part->Parent()->transform;
    const Rect rect = track.LocalRect();
    const std::optional<Vec2> point = ScreenToLocal(track, event.Position, event.PressEventCamera());
    // A track without length has no places on it, and the division below would be by zero.
    if (!point || rect.Size()[Axis()] <= 0) {
        return std::nullopt;
    }
    const float fraction = (*point - rect.min)[Axis()] / rect.Size()[Axis()];
    return IsReversed() ? 1 - fraction : fraction;
}

}  // namespace tarnwick
