/*
 * Turns pointer positions and direct calls into a bounded value, and draws that value with a fill
 * and a handle. Presses and drags both go through OnDrag to SetValue, which rounds, clamps,
 * redraws and then notifies. Changing a bound or enabling the control takes the same path, so a
 * stored value is brought back within the bounds.
 */
#include "engine/ui/slider.h"

#include "engine/reflect/fields.h"
#include "engine/render/image.h"

namespace tarnwick {

void Slider::Describe(Fields& fields) {
    TrackControl::Describe(fields);
    fields.Add("Fill", Fill).Optional();
    fields.Add("WholeNumbers", WholeNumbers);
    fields.Add("MinValue", _minValue);
    fields.Add("MaxValue", _maxValue);
    fields.Add("Value", _value);
}

void Slider::OnPointerDown(PointerEventData& event) {
    TrackControl::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(PointerEventData& event) {
    if (const std::optional<float> place = PlaceOf(event, Handle ? Handle : Fill)) {
        SetValue(Lerp(_minValue, _maxValue, *place));
    }
}

// Rounding comes before clamping: with whole numbers and bounds of 0 and 2.5, 2.6 becomes 3 and
// then 2.5.
void Slider::SetValue(float value) {
    // In this order the lower bound also replaces the "not a number" of a progress of 0 out of 0.
    const float bounded = std::min(_maxValue, std::max(_minValue, WholeNumbers ? std::round(value) : value));
    const bool hasChanged = std::exchange(_value, bounded) != bounded;
    // Redrawn even when the value is unchanged, because a moved bound alone shifts its place on
    // the track.
    ShowValue();
    if (hasChanged) {
        OnValueChanged.Dispatch(_value);
    }
}

void Slider::SetMinValue(float minValue) {
    _minValue = minValue;
    SetValue(_value);
}

void Slider::SetMaxValue(float maxValue) {
    _maxValue = maxValue;
    SetValue(_value);
}

void Slider::OnEnabled() {
    TrackControl::OnEnabled();
    SetValue(_value);
}

void Slider::ShowValue() {
    const float place = NormalizedValue();
    if (Handle) {
        Span(*Handle, place, place);
    }
    if (!Fill) {
        return;
    }
    const Ref<Image> image = Fill->GetComponent<Image>();
    if (image && image->Type == ImageType::Filled) {
        image->SetFillAmount(place);
    } else {
        Span(*Fill, 0, place);
    }
}

}  // namespace tarnwick
