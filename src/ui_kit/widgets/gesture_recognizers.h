#pragma once

#include "engine/scene/component.h"
#include "engine/scene/messages.h"
#include "engine/ui/pointer_events.h"

namespace tarnwick {

class TweenGroup;

/// Tells when its element has been held down for a while, and when the hold ends.
class UIHoldRecognizer : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

    AuthoredEvent OnHoldStarted;
    AuthoredEvent OnHoldEnded;

private:
    void OnUpdate() override;

    float _holdThreshold = 0.25F;
    Ref<TweenGroup> _tweenOnGestureValid;
    double _holdTimer = 0;
    bool _isDown = false;
    bool _holdStarted = false;
};

/// Tells when its element has been tapped so many times in quick succession.
class UITapRecognizer : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
public:
    static constexpr float MAX_DELTA = 100.0F;
    static constexpr float TAP_INTERVAL = 0.25F;
    static constexpr float HOLD_INTERVAL = 0.5F;

    void Describe(Fields& fields) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;

    AuthoredEvent OnGestureValid;

private:
    void OnUpdate() override;

    int _tapCount = 2;
    /// Three taps are no double tap.
    bool _exactCount = true;
    Ref<TweenGroup> _tweenOnGestureValide;
    double _tapTimer = 0;
    double _holdTimer = 0;
    float _tapCurrentCount = 0;
    Vec2 _downPosition;
    bool _cancelNextUp = false;
};

}  // namespace tarnwick
