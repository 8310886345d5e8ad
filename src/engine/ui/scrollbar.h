#pragma once

#include "engine/ui/track_control.h"

namespace tarnwick {

/// A handle that shows, and drags, which part of something long is in view.
class Scrollbar : public TrackControl {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

    float Value() const { return _value; }
    /// Notifies. The value may leave 0 to 1, as it does while a list is stretched past its end.
    void SetValue(float value);

    /// The handle's share of the track.
    float Size() const { return _size; }
    void SetSize(float size);

protected:
    void OnEnabled() override;

private:
    float HandleStart() const { return Clamp01(_value) * (1 - _size); }
    void ShowValue();

    float _value = 0;
    float _size = 0.2F;
    /// From the handle's start to the finger.
    float _grip = 0;
};

}  // namespace tarnwick
