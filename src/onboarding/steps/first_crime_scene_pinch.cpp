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

Routine FirstCrimeSceneScript::Pinch() {
    ListenForNewPickups(true);
    _pauseGameSignal->Dispatch();
    if (DeviceDetectionHelper::IsZoomAvailable()) {
        _pinchPlayed = true;
        Input().DeactivateButtons();
        _game.SetFailEnabled(false);
        _pickup = _game.TakeScriptedPickup(kSmallItem);
        co_await CoachPinch(&Mediator(), &_game, _pickup);
        _pickup = {};
    }
    if (const auto playModel = _game.PlayModel()) {
        playModel->ActivePickupAddedSignal.Remove(this, &FirstCrimeSceneScript::NewActivePickup);
    }
    ListenForNewPickups(false);
    Input().RestoreButtons();
    Mediator().NextSubState();
}

}  // namespace tarnwick
