/*
 * Maps a value to a handle on a track and back. Pressing records where the finger grips the
 * handle, dragging turns the finger's place into a value, and SetValue redraws and notifies.
 */
#include "engine/ui/scrollbar.h"

#include "engine/reflect/fields.h"

namespace tarnwick {

void Scrollbar::Describe(Fields& fields) {
    TrackControl::Describe(fields);
    fields.Add("Value", _value);
    fields.Add("Size", _size);
}

void Scrollbar::OnPointerDown(PointerEventData& event) {
    TrackControl::OnPointerDown(event);
    if (const std::optional<float> place = PlaceOf(event, Handle)) {
        _grip = *place - HandleStart();
        // A press beside the handle centres it on the finger. With a size of 0.2 and a press at
        // 0.7, the grip is 0.1, the value 0.6 / 0.8 = 0.75, and the handle spans 0.6 to 0.8.
        if (_grip < 0 || _grip > _size) {
            _grip = _size / 2;
            OnDrag(event);
        }
    }
}

void Scrollbar::OnDrag(PointerEventData& event) {
    // A handle that fills the track has nowhere to go, and 1 - _size would be 0.
    if (const std::optional<float> place = PlaceOf(event, Handle); place && _size < 1) {
        SetValue(Clamp01((*place - _grip) / (1 - _size)));
    }
}

void Scrollbar::SetValue(float value) {
    // Notifying only on a change ends the exchange between the bar and a scroll view that sets it
    // in reply.
    if (std::exchange(_value, value) != value) {
        ShowValue();
        OnValueChanged.Dispatch(value);
    }
}

void Scrollbar::SetSize(float size) {
    _size = Clamp01(size);
    ShowValue();
}

void Scrollbar::OnEnabled() {
    TrackControl::OnEnabled();
    ShowValue();
}

void Scrollbar::ShowValue() {
    if (Handle) {
        Span(*Handle, HandleStart(), HandleStart() + _size);
    }
}

}  // namespace tarnwick
