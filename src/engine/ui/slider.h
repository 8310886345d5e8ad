#pragma once

#include "engine/ui/track_control.h"

namespace tarnwick {

/// A value between two bounds, shown by a fill and a handle. One that is not interactable is a progress bar.
class Slider : public TrackControl {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

    float Value() const { return _value; }
    /// Keeps it within the bounds.
    void SetValue(float value);
    float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }

    float MinValue() const { return _minValue; }
    void SetMinValue(float minValue);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float maxValue);

    /// Stretched from the start of its parent to the value, or filled that far if it is a filled image.
    Ref<SceneObject> Fill;
    bool WholeNumbers = false;

protected:
    void OnEnabled() override;

private:
    void ShowValue();

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
};

}  // namespace tarnwick
