#include "onboarding/steps/first_crime_scene.h"

#include "case/model/case_model_interface.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "frame/logging/abstract_logger.h"
#include "frame/native/device_info.h"
#include "minigames/frame/hints/hint_signals.h"
#include "minigames/frame/hints/hints_model.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/play_signals.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/onboarding_view.h"
#include "onboarding/steps/step_helpers.h"
#include "onboarding/steps/sub_step_log.h"
#include "signals/analytics_signals.h"
#include "signals/investigation_signals.h"
#include "signals/minigames_signals.h"
#include "ui_kit/pause_signals.h"
#include "ui_kit/zoom/zoom_service_interface.h"

namespace tarnwick {

namespace {

/// The small item that the scripted first game names third, which the pinch brings close.
constexpr std::size_t kSmallItem = 2;

}  // namespace

// Pinch: zoom in on the small third item, tap it, and zoom out again. A large screen needs no zoom and skips it.

void FirstCrimeSceneScript::PinchIn() {
    ListenForNewPickups(true);
    _pauseGameSignal->Dispatch();
    if (!DeviceDetectionHelper::IsZoomAvailable()) {
        OnCompletePinch();
        return;
    }
    _pinchPlayed = true;
    Input().DeactivateButtons();
    _game.SetFailEnabled(false);
    _pickup = _game.TakeScriptedPickup(kSmallItem);
    if (_pickup) {
        _pickup->Deactivate();
    }
    _game.PlacePinchAt(CrimeSceneCoaching::PictureOf(_pickup));
    Overlay().ShowDialog(Action(this, &FirstCrimeSceneScript::PinchInDialogTransitionInComplete),
                         {_game.ItemName(_pickup)});
    Overlay().PlaySpotLight(CrimeSceneCoaching::PictureOf(_pickup));
}

void FirstCrimeSceneScript::PinchInDialogTransitionInComplete() {
    _game.ShowPinchAt(true, CrimeSceneCoaching::PictureOf(_pickup));
    Mediator().StartRoutine(WaitForPinch(true, Action(this, &FirstCrimeSceneScript::PinchInStartTransitionOut)));
}

void FirstCrimeSceneScript::PinchInStartTransitionOut() {
    Overlay().HideDialog(Action(this, &FirstCrimeSceneScript::PinchInCompleteTransitionOut));
    Overlay().HideSpotLight();
    Overlay().StopPinch();
}

void FirstCrimeSceneScript::PinchInCompleteTransitionOut() {
    const auto zoom = _game.ZoomService();
    if (!zoom) {
        ClickOnTheThirdItem();
        return;
    }
    zoom->ZoomAt(CrimeSceneCoaching::ScreenPositionOf(CrimeSceneCoaching::PictureOf(_pickup)))
        .Then(this, &FirstCrimeSceneScript::ClickOnTheThirdItem);
}

void FirstCrimeSceneScript::ClickOnTheThirdItem() {
    _game.SetTouchesEnabled(false);
    const Ref<SceneObject> picture = CrimeSceneCoaching::PictureOf(_pickup);
    Overlay().PlaySpotLight(picture);
    Overlay().PlayArrowAnimation(picture);
    Overlay().ShowDialog(Action(this, &FirstCrimeSceneScript::ActivateThirdItem), {_game.ItemName(_pickup)});
    Overlay().PlayScaleAnimation(picture);
}

void FirstCrimeSceneScript::ActivateThirdItem() {
    _resumeGameSignal->Dispatch();
    if (const auto collected = _game.PickupCollected()) {
        collected->AddOnce(this, &FirstCrimeSceneScript::ClickOnTheThirdItemStartTransitionOut);
    }
    CrimeSceneCoaching::Present(_pickup);
    if (_pickup) {
        _pickup->Activate();
    }
    _game.SetTouchesEnabled(true);
}

void FirstCrimeSceneScript::ClickOnTheThirdItemStartTransitionOut() {
    _game.SetTouchesEnabled(false);
    _pauseGameSignal->Dispatch();
    Input().DeactivateButtons();
    Overlay().HideSpotLight();
    Overlay().StopArrowAnimation();
    Overlay().HideDialog(Action(this, &FirstCrimeSceneScript::ClickOnTheThirdItemCompleteTransitionOut));
}

void FirstCrimeSceneScript::ClickOnTheThirdItemCompleteTransitionOut() {
    Overlay().StopScaleAnimation();
    Overlay().StopArrowAnimation();
    PinchOut();
}

void FirstCrimeSceneScript::PinchOut() {
    _pickup = {};
    _game.PlacePinchAt({});
    Overlay().ShowDialog(Action(this, &FirstCrimeSceneScript::PinchOutDialogTransitionInComplete));
}

void FirstCrimeSceneScript::PinchOutDialogTransitionInComplete() {
    _game.ShowPinchAt(false, {});
    Mediator().StartRoutine(WaitForPinch(false, Action(this, &FirstCrimeSceneScript::PinchOutStartTransitionOut)));
}

void FirstCrimeSceneScript::PinchOutStartTransitionOut() {
    Overlay().HideDialog(Action(this, &FirstCrimeSceneScript::PinchOutCompleteTransitionOut));
    Overlay().StopPinch();
}

void FirstCrimeSceneScript::PinchOutCompleteTransitionOut() {
    if (const auto zoom = _game.ZoomService()) {
        zoom->ResetZoom().Then(this, &FirstCrimeSceneScript::OnCompletePinch);
    } else {
        OnCompletePinch();
    }
}

void FirstCrimeSceneScript::OnCompletePinch() {
    if (const auto playModel = _game.PlayModel()) {
        playModel->ActivePickupAddedSignal.Remove(this, &FirstCrimeSceneScript::NewActivePickup);
    }
    ListenForNewPickups(false);
    Input().RestoreButtons();
    Mediator().NextSubState();
}

}  // namespace tarnwick
