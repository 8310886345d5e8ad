/*
 * Turns raw pointer callbacks into hold and multi-tap gestures. The callbacks note times and
 * flags, and OnUpdate compares them with the engine clock, which lets a hold be reported while the
 * finger is still down and a tap series once it has gone quiet.
 */
#include "ui_kit/widgets/gesture_recognizers.h"

#include "core/tween/tween_group.h"
#include "engine/engine.h"

namespace tarnwick {
namespace {

double Now() {
    return Engine::Time().time;
}

}  // namespace

void UIHoldRecognizer::Describe(Fields& fields) {
    fields.Add("holdThreshold", _holdThreshold);
    fields.Add("tweenOnGestureValid", _tweenOnGestureValid).Optional();
    fields.Add("OnHoldStarted", OnHoldStarted);
    fields.Add("OnHoldEnded", OnHoldEnded);
}

void UIHoldRecognizer::OnPointerDown(PointerEventData&) {
    _holdTimer = Now();
    _isDown = true;
}

void UIHoldRecognizer::OnUpdate() {
    // The started flag keeps a press to one report; OnPointerUp clears it and leaves shorter
    // presses unreported.
    if (_isDown && !_holdStarted && Now() - _holdTimer > _holdThreshold) {
        OnHoldStarted.Dispatch();
        if (_tweenOnGestureValid) {
            _tweenOnGestureValid->PlayGroup();
        }
        _holdStarted = true;
    }
}

void UIHoldRecognizer::OnPointerUp(PointerEventData&) {
    if (_holdStarted) {
        OnHoldEnded.Dispatch();
    }
    _isDown = false;
    _holdStarted = false;
}

void UITapRecognizer::Describe(Fields& fields) {
    fields.Add("tapCount", _tapCount);
    fields.Add("exactCount", _exactCount);
    fields.Add("tweenOnGestureValide", _tweenOnGestureValide).Optional();
    fields.Add("OnGestureValid", OnGestureValid);
}

void UITapRecognizer::OnPointerDown(PointerEventData& event) {
    _downPosition = event.Position;
    _holdTimer = Now();
}

void UITapRecognizer::OnPointerUp(PointerEventData& event) {
    if (Distance(event.Position, _downPosition) > MAX_DELTA || Now() - _holdTimer > HOLD_INTERVAL) {
        _cancelNextUp = true;
    }
}

void UITapRecognizer::OnPointerClick(PointerEventData& event) {
    if (!event.EligibleForClick) {
        return;
    }
    ++_tapCurrentCount;
    // Exact counting restarts the window with each tap, so a third tap can still spoil a double.
    // Otherwise the tap that reaches the count leaves the timer alone: with a count of 2, taps at
    // 0 s and 0.2 s are judged just after 0.25 s.
    if (_tapCurrentCount < static_cast<float>(_tapCount) || _exactCount) {
        _tapTimer = Now();
    }
}

void UITapRecognizer::OnUpdate() {
    // Handled here and not in OnPointerUp, so a click counted before this update is dropped too.
    if (_cancelNextUp) {
        if (_exactCount) {
            _tapTimer = Now();
            _tapCurrentCount = 0;
        }
        _cancelNextUp = false;
    }
    if (_tapCurrentCount > 0 && Now() - _tapTimer > TAP_INTERVAL) {
        const auto wanted = static_cast<float>(_tapCount);
        if (_exactCount ? _tapCurrentCount == wanted : _tapCurrentCount >= wanted) {
            OnGestureValid.Dispatch();
            if (_tweenOnGestureValide) {
                _tweenOnGestureValide->PlayGroup();
            }
        }
        _tapCurrentCount = 0;
    }
}

}  // namespace tarnwick
