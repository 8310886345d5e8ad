/*
 * Binds the overlay's fields by name and drives two small components, the pinch hint and the
 * clutter mask. The pinch hint sends its keys to the adapter found on creation and reports an
 * ended animation through transitionCompleted. The mask listens to a screen target, so other code
 * can switch it without holding a reference to it.
 */
#include "onboarding/onboarding_view.h"

#include "core/tween/tween_group.h"
#include "engine/animation/animator_controller.h"
#include "engine/reflect/fields.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "frame/views/screen_targets.h"
#include "ui_kit/animation/animation_adapter.h"
#include "ui_kit/widgets/hints_arrow_animation.h"

namespace tarnwick {

void OnboardingPinchAnimation::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("onPinchInKey", onPinchInKey);
    fields.Add("onPinchOutKey", onPinchOutKey);
    fields.Add("onResetKey", onResetKey);
}

void OnboardingPinchAnimation::OnCreated() {
    _adapter = GetComponent<IAnimationAdapter>();
}

void OnboardingPinchAnimation::OnPinchIn(bool instant) {
    Run(onPinchInKey, instant);
}

void OnboardingPinchAnimation::OnPinchOut(bool instant) {
    Run(onPinchOutKey, instant);
}

// No completion is attached here, so a reset does not itself dispatch transitionCompleted, unlike
// a pinch played by Run.
void OnboardingPinchAnimation::OnReset() {
    if (_adapter) {
        _adapter->Play(onResetKey);
    }
}

bool OnboardingPinchAnimation::IsAnimated() const {
    return _adapter && _adapter->IsAnimating();
}

// Plays the key, or, when instant, ends a running animation or else applies the key directly.
// Without an adapter nothing happens and no completion is dispatched.
void OnboardingPinchAnimation::Run(const std::string& key, bool instant) {
    if (!_adapter) {
        return;
    }
    // The animation may end after this component is gone, so the callback tests the Ref before
    // using it. The key is captured by copy, since the parameter is only a reference.
    const Ref<OnboardingPinchAnimation> self(this);
    const auto completed = [self, key] {
        if (self) {
            self->transitionCompleted.Dispatch(key);
        }
    };
    if (!instant) {
        _adapter->Play(key).Then(completed);
    } else if (_adapter->IsAnimating()) {
        _adapter->ForceEnd(false);
    } else {
        _adapter->Apply(key).Then(completed);
    }
}

// The image is fetched first because Hide does nothing without it. Holding the target then calls
// Show, and releasing it calls Hide.
void OnboardingMask::OnCreated() {
    _image = GetComponent<Image>();
    Hide();
    ScreenTargets::Current().Register("Scene.Clutter", {},
                                      Delegate<bool>(this, [this](bool held) { held ? Show() : Hide(); }));
}

// Switches the image alone; the object stays active, so its registered target keeps working while
// the mask is hidden.
void OnboardingMask::Show() {
    if (_image) {
        _image->SetEnabled(true);
    }
}

void OnboardingMask::Hide() {
    if (_image) {
        _image->SetEnabled(false);
    }
}

// A field added to the view needs its own line here to be described, after those of the base
// class.
void OnboardingView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("Root", Root);
    fields.Add("dialogbubbleTweenGroupIn", dialogbubbleTweenGroupIn);
    fields.Add("dialogbubbleTweenGroupOut", dialogbubbleTweenGroupOut);
    fields.Add("maskTweenGroupIn", maskTweenGroupIn);
    fields.Add("maskTweenGroupOut", maskTweenGroupOut);
    fields.Add("secondMaskTweenGroupIn", secondMaskTweenGroupIn);
    fields.Add("secondMaskTweenGroupOut", secondMaskTweenGroupOut);
    fields.Add("scaleUpTweenGroup", scaleUpTweenGroup);
    fields.Add("scaleDownTweenGroup", scaleDownTweenGroup);
    fields.Add("characterImage", characterImage);
    // Optional, like animationController below, so code using either must allow for it being
    // empty.
    fields.Add("characterMaskImage", characterMaskImage).Optional();
    fields.Add("overlayImage", overlayImage);
    fields.Add("dialogText", dialogText);
    fields.Add("continueButton", continueButton);
    fields.Add("fullScreenContinueButton", fullScreenContinueButton);
    fields.Add("continueContainer", continueContainer);
    fields.Add("canvasFullScreenButton", canvasFullScreenButton);
    fields.Add("canvasOverlay", canvasOverlay);
    fields.Add("canvasSpotlight", canvasSpotlight);
    fields.Add("canvasDialogBubble", canvasDialogBubble);
    fields.Add("canvasArrow", canvasArrow);
    fields.Add("rectCharacter", rectCharacter);
    fields.Add("rectText", rectText);
    fields.Add("rectBackground", rectBackground);
    fields.Add("pinchAnimation", pinchAnimation);
    fields.Add("animationController", animationController).Optional();
    fields.Add("hintsArrowAnimation", hintsArrowAnimation);
}

}  // namespace tarnwick
