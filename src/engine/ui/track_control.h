#pragma once

#include <optional>

#include "engine/ui/selectable.h"

namespace tarnwick {

enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
TARNWICK_ENUM(TrackDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

/// What sliders and scrollbars share: a value that is dragged along a track. The track is the parent of the part that
/// moves, and places on it are fractions from its start.
class TrackControl : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    void Describe(Fields& fields) override;
    void OnInitializePotentialDrag(PointerEventData& event) override { event.UseDragThreshold = false; }

    TrackDirection Direction = TrackDirection::LeftToRight;
    Ref<SceneObject> Handle;
    Event<float> OnValueChanged;

protected:
    /// Anchors a part between two places.
    void Span(SceneObject& part, float from, float to) const;
    /// The place under the pointer, which may lie beyond the ends; empty when the control takes no input.
    std::optional<float> PlaceOf(const PointerEventData& event, const Ref<SceneObject>& part) const;

private:
    int Axis() const { return Direction >= TrackDirection::BottomToTop ? 1 : 0; }
    bool IsReversed() const {
        return Direction == TrackDirection::RightToLeft || Direction == TrackDirection::TopToBottom;
    }
};

}  // namespace tarnwick
