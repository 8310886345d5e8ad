/*
 * Holds a hidden-object game still while the tutorial coaches it, and runs the lesson that teaches
 * the zoom. Bindings are fetched from the mediator once a game is running; until then the pointers
 * are empty and the helpers that check them do nothing or return an empty value. A step then holds
 * the controls, picks the scripted item, and lets a routine drive dialogs, overlay and touches in
 * turn. The routine owns no state beyond its locals: pause, touches and zoom are changed on the
 * shared game, so the calling step has to give them back afterwards.
 */
#include "onboarding/steps/crime_scene_coaching.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "case/model/case_model_interface.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/ui/button.h"
#include "frame/views/screen_targets.h"
#include "localization/localization_manager_interfaces.h"
#include "minigames/frame/hints/hint_signals.h"
#include "minigames/frame/hints/hints_model.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/play_signals.h"
#include "minigames/hidden_object/hidden_object_pickup.h"
#include "minigames/hidden_object/pickup_item_animation.h"
#include "minigames/hidden_object/tray_item.h"
#include "minigames/hidden_object/tray_items_model.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/onboarding_view.h"
#include "onboarding/steps/step_helpers.h"
#include "ui_kit/input/touch_dispatcher_interface.h"
#include "ui_kit/pause_signals.h"
#include "ui_kit/zoom/zoom_service_interface.h"

namespace tarnwick {

namespace {

/// The zoom speed of the game's scroll view while the tutorial holds it: a pinch of the player's barely moves it.
constexpr float kHeldZoomSpeed = 0.05F;

std::string UpperCase(std::string text) {
    // The parameter is unsigned char because toupper is undefined for negative values, which a
    // plain char can hold for bytes above 127. The change is made byte by byte.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

// Has to run before the accessors and controls are of use, and again for a new game, since each
// call replaces the pointers taken from the one before.
void CrimeSceneCoaching::InitilizeHOGBindings() {
    _pauseGameSignal = _mediator.Fetch<PauseGameSignal>();
    _resumeGameSignal = _mediator.Fetch<ResumeGameSignal>();
    _playModel = _mediator.Fetch<IPlayModel>();
    _pickupCollectedSignal = _mediator.Fetch<PickupCollectedSignal>();
    _collectPickupSignal = _mediator.Fetch<CollectPickupSignal>();
    _hintsModel = _mediator.Fetch<IHintsModel>();
    _pickupTouchSucceededSignal = _mediator.Fetch<PickupTouchSucceededSignal>();
    _playUserHintAnimationSignal = _mediator.Fetch<PlayUserHintAnimationSignal>();
    _zoomService = _mediator.Fetch<IZoomService>();
    _trayItemsModel = _mediator.Fetch<IHOGTrayItemsModel>();
    _endSignal = _mediator.Fetch<EndSignal>();
    _showGameResultsSignal = _mediator.Fetch<ShowGameResultsSignal>();
    _touchDispatcher = _mediator.Fetch<IPickupTouchDispatcher>();
}

void CrimeSceneCoaching::DeactivateHOGEnvironment() {
    ScreenTargets::Current().SetHeld("Hud.IdleHints", true);
    ScreenTargets::Current().SetHeld("Hud.Penalty", true);
    if (_zoomService) {
        _zoomService->SetZoomEnabled(false);
        // The room's speed has to be read before the next line overwrites it. For the same reason
        // this method must not run twice without ReleaseGame between: the second run would save
        // 0.05 as the speed to restore.
        _zoomSpeed = _zoomService->ZoomSpeed();
        _zoomService->SetZoomSpeed(kHeldZoomSpeed);
    }
    SetFailEnabled(false);
    SetTrayEnabled(false);
}

void CrimeSceneCoaching::ReleaseGame() {
    if (_zoomService) {
        _zoomService->SetZoomSpeed(_zoomSpeed);
        _zoomService->SetZoomEnabled(true);
    }
    SetFailEnabled(true);
    ScreenTargets::Current().SetHeld("Hud.Penalty", false);
    ScreenTargets::Current().SetHeld("Hud.IdleHints", false);
    if (_playModel) {
        // Reaches only the items in the pool at this moment. Items that join later are still
        // frozen on arrival until FreezeNewPickups(false) is called.
        for (const Ref<Pickup>& pickup : _playModel->ActivePool()) {
            if (pickup) {
                pickup->Activate();
            }
        }
    }
}

void CrimeSceneCoaching::Pause() const {
    if (_pauseGameSignal) {
        _pauseGameSignal->Dispatch();
    }
}

void CrimeSceneCoaching::Resume() const {
    if (_resumeGameSignal) {
        _resumeGameSignal->Dispatch();
    }
}

Ref<Pickup> CrimeSceneCoaching::TakeScriptedPickup(std::size_t index) {
    // An index past the overrides gives an empty Ref rather than an error: with two overrides,
    // index 2 ends here. Callers therefore test the item before they use it.
    if (!_playModel || index >= _playModel->ActiveOverrides.size()) {
        return {};
    }
    return InputHold::GetActivePickupByName(*_playModel, _playModel->ActiveOverrides[index]);
}

std::string CrimeSceneCoaching::ItemName(const Ref<Pickup>& pickup) const {
    const auto caseModel = _mediator.CaseModel();
    if (!pickup || !caseModel || !caseModel->CurrentlySelectedCrimeScene) {
        return {};
    }
    const std::string& scene = caseModel->CurrentlySelectedCrimeScene->VO().VisualsPrefab.AssetName;
    // The key is built from the scene's asset name and the item's name, then raised as a whole:
    // scene "Library" and item "old_key" give "ID_LIBRARY_OLD_KEY". A localization key in another
    // case would not match this text.
    return _mediator.Localization().GetString(UpperCase(fmt::format("ID_{0}_{1}", scene, pickup->Name())));
}

Ref<SceneObject> CrimeSceneCoaching::PictureOf(const Ref<Pickup>& pickup) {
    if (!pickup) {
        return {};
    }
    // A child node named "item" is preferred; an item without one is represented by its own
    // object, so a real pickup still gives the overlays a target.
    const auto item = pickup->Node().Find("item");
    return item ? item : pickup->Object();
}

Vec2 CrimeSceneCoaching::ScreenPositionOf(const Ref<SceneObject>& object) {
    if (!object) {
        return {};
    }
    const auto canvas = object->GetComponentInParent<Canvas>();
    // An object under a canvas has to be projected through that canvas's event camera, one outside
    // through the main camera. The centre of the bounds is used, not the object's origin.
    return WorldToScreen(object->transform.WorldBounds().Center(), canvas ? canvas->EventCamera() : Camera::Main());
}

std::string CrimeSceneCoaching::ItemsLeft() const {
    // With 12 items to find and 5 found this gives "7"; without a play model the text is empty.
    return _playModel ? std::to_string(_playModel->TotalPickupsToFindCount - _playModel->TotalPickupsFoundCount) : "";
}

void CrimeSceneCoaching::FreezeNewPickups(bool freeze) const {
    if (!_playModel) {
        return;
    }
    if (freeze) {
        // The handler is registered on the mediator's input object, not on this one, so the
        // removal below has to name the same object and method to match it.
        _playModel->ActivePickupAddedSignal.Add(&_mediator.Input(), &InputHold::DeactivateNewPickup);
    } else {
        _playModel->ActivePickupAddedSignal.Remove(&_mediator.Input(), &InputHold::DeactivateNewPickup);
    }
}

void CrimeSceneCoaching::DimTrayExcept(const Ref<Pickup>& pickup) const {
    for (const Ref<UITrayItem>& slot : TraySlots()) {
        if (slot) {
            slot->SetGrayButtonExcept(pickup);
        }
    }
}

void CrimeSceneCoaching::SetTrayEnabled(bool enabled) const {
    for (const Ref<UITrayItem>& slot : TraySlots()) {
        if (slot) {
            slot->PreviewEnabled = enabled;
        }
    }
}

void CrimeSceneCoaching::HighlightFilledTraySlots() const {
    for (const Ref<UITrayItem>& slot : TraySlots()) {
        if (!slot) {
            continue;
        }
        // Written for both cases, so a slot without an item is switched off even if its preview
        // was on before.
        slot->PreviewEnabled = slot->IsActive();
        if (slot->IsActive()) {
            slot->Highlight();
        }
    }
}

void CrimeSceneCoaching::StopTrayHighlight() const {
    for (const Ref<UITrayItem>& slot : TraySlots()) {
        if (slot) {
            slot->Unhighlight();
        }
    }
}

void CrimeSceneCoaching::SetTrayToNormal() const {
    for (const Ref<UITrayItem>& slot : TraySlots()) {
        if (slot) {
            slot->SetButtonToNormal();
        }
    }
}

void CrimeSceneCoaching::SetFailEnabled(bool enabled) const {
    if (_touchDispatcher) {
        _touchDispatcher->FailEnabled = enabled;
    }
}

void CrimeSceneCoaching::SetTouchesEnabled(bool enabled) const {
    if (_touchDispatcher) {
        _touchDispatcher->SetTouchesEnabled(enabled);
    }
}

std::vector<Ref<UITrayItem>> CrimeSceneCoaching::TraySlots() const {
    // Returns a copy of the list, empty when there is no tray model, so the loops over it need no
    // check of their own.
    return _trayItemsModel ? _trayItemsModel->Items : std::vector<Ref<UITrayItem>>{};
}

void CrimeSceneCoaching::Present(const Ref<Pickup>& pickup) {
    if (!pickup) {
        return;
    }
    PickupItemAnimation::Play(pickup->Node(), "Anim_ItemBounce");
    // Only a HiddenObjectPickup can be brought to the front; other kinds just bounce.
    if (const auto hidden = pickup.As<HiddenObjectPickup>()) {
        hidden->OnFront();
    }
}

void CrimeSceneCoaching::PlacePinchAt(const Ref<SceneObject>& target) {
    _mediator.Overlay().PlacePinch(target ? _mediator.Overlay().GetUIPosition(target->transform.WorldBounds().Center())
                                          : Vec2{});
}

void CrimeSceneCoaching::ShowPinchAt(bool pinchIn, const Ref<SceneObject>& target) {
    PlacePinchAt(target);
    _mediator.Overlay().ShowPinch(pinchIn);
}

Routine WaitForPinch(bool pinchIn) {
    const float size = TutorialOverlay::pinchSize;
    float delta = 0;
    // Each measurement replaces the last instead of adding to it. With a threshold of 20, two
    // frames of 12 do not end a pinch in, while one frame of 20 does; a pinch out needs -20 or
    // less.
    while (pinchIn ? delta < size : delta > -size) {
        const Input& input = Engine::Get<Input>();
        if (input.TouchCount() == 2) {
            delta = TutorialOverlay::OnPinch(input.GetTouch(0), input.GetTouch(1));
        }
        // Yields even after a measurement that is large enough, so the loop condition sees it in
        // the next frame.
        co_await NextFrame();
    }
}

Routine CoachPinch(OnboardingMediator* mediator, CrimeSceneCoaching* game, Ref<Pickup> pickup) {
    TutorialOverlay& overlay = mediator->Overlay();
    if (pickup) {
        // Keeps the item from being collected by the fingers of the pinch, before the dialog that
        // asks for the tap.
        pickup->Deactivate();
    }
    const Ref<SceneObject> picture = CrimeSceneCoaching::PictureOf(pickup);
    const std::string name = game->ItemName(pickup);

    // In: the pinch hint on the item, which the zoom then brings close.
    game->PlacePinchAt(picture);
    Wait shown = DialogShown(*mediator, {name});
    overlay.PlaySpotLight(picture);
    co_await std::move(shown);
    game->ShowPinchAt(true, picture);
    co_await WaitForPinch(true);
    Wait hidden = DialogHidden(*mediator);
    overlay.HideSpotLight();
    overlay.StopPinch();
    co_await std::move(hidden);
    // Without a zoom service the lesson goes on at the current zoom.
    if (const auto zoom = game->ZoomService()) {
        co_await zoom->ZoomAt(CrimeSceneCoaching::ScreenPositionOf(picture));
    }

    // The tap: the item takes it only once the dialog that asks for it is in.
    game->SetTouchesEnabled(false);
    overlay.PlaySpotLight(picture);
    overlay.PlayArrowAnimation(picture);
    shown = DialogShown(*mediator, {name});
    overlay.PlayScaleAnimation(picture);
    co_await std::move(shown);
    // Taken before the game resumes and the item becomes active, so that a quick tap cannot be
    // dispatched before anything waits for it.
    const Wait collected = NextDispatch(game->PickupCollected(), *mediator);
    game->Resume();
    CrimeSceneCoaching::Present(pickup);
    if (pickup) {
        pickup->Activate();
    }
    // Touches come back last, when the item is already active and in front, and go off again as
    // soon as it is collected.
    game->SetTouchesEnabled(true);
    co_await collected;
    game->SetTouchesEnabled(false);
    game->Pause();
    // The buttons are still held when the routine ends. The first scene's Pinch step restores
    // them, and touches stay off until its FindAllItemLeft step turns them on.
    mediator->Input().DeactivateButtons();
    overlay.HideSpotLight();
    overlay.StopArrowAnimation();
    co_await DialogHidden(*mediator);
    overlay.StopScaleAnimation();

    // Out: the hint at the centre, and the room back to its least zoom.
    game->PlacePinchAt({});
    co_await DialogShown(*mediator);
    game->ShowPinchAt(false, {});
    co_await WaitForPinch(false);
    hidden = DialogHidden(*mediator);
    overlay.StopPinch();
    co_await std::move(hidden);
    if (const auto zoom = game->ZoomService()) {
        co_await zoom->ResetZoom();
    }
}

}  // namespace tarnwick
