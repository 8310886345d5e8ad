/*
 * Carries a tapped pickup from the hit to the win. HOGProcessValidTouchCommand scores it and
 * announces the collection; other commands then pause for a clue, show its popup and fly the
 * object to its tray slot, and CompleteCollectPickupCommand strikes it off. The popup and the
 * flight run side by side and agree through the clue state in the play model: a landing while the
 * clue is still being discovered leaves the report to the popup's end. Thus PickupCollectedSignal
 * is sent once in either order.
 */
#include "minigames/hidden_object/collect_commands.h"

#include "case/model/case_model_interface.h"
#include "config/game_config_database_interface.h"
#include "engine/animation/tweens.h"
#include "engine/render/canvas.h"
#include "minigames/frame/game_object_database.h"
#include "minigames/frame/pickups/ui_pickup.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/play_signals.h"
#include "minigames/frame/prepare_scene_commands.h"
#include "minigames/hidden_object/hidden_object_pickup.h"
#include "minigames/hidden_object/pickup_item_animation.h"
#include "minigames/hidden_object/tray_item.h"
#include "minigames/hidden_object/tray_items.h"
#include "signals/investigation_signals.h"
#include "ui_kit/pause_signals.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {

namespace {

constexpr int kLeapSortingOrder = 5;

// Null for an ordinary pickup, and also for a clue pickup whose name matches no available clue.
// Callers treat both alike, without pause or popup.
std::shared_ptr<IClueModel> ClueOf(const Pickup& pickup, const ICaseModel& caseModel) {
    return pickup.IsClue() ? FindAvailableClue(*caseModel.CurrentlySelectedCrimeScene, pickup.Name()) : nullptr;
}

}  // namespace

void HOGProcessValidTouchCommand::Execute() {
    // IsBusy is set on the first accepted tap, so another tap during the animation neither scores
    // nor collects the pickup again.
    if (_playModel->State.GetValue() != PlayState::Ready || _pickup->IsBusy) {
        return;
    }
    _pickup->IsBusy = true;
    // Scoring comes first: at combo level 2 the find earns the points of level 2, and only then
    // does the combo rise to 3.
    _increaseScoreSignal->Dispatch();
    _increaseScoreMultiplierSignal->Dispatch();
    _pickup->Deactivate();
    _collectPickupSignal->Dispatch(_pickup.AsRef());
}

void PauseGameIfClueCommand::Execute() {
    if (ClueOf(*_collectedPickup, *_caseModel)) {
        _pauseGameSignal->Dispatch();
    }
}

void TryShowCluePopupCommand::Execute() {
    const Ref<Pickup> pickup = _collectedPickup.AsRef();
    const auto clue = ClueOf(*pickup, *_caseModel);
    if (!clue) {
        _playModel->SetClueState(pickup, ClueState::Discovered);
        return;
    }
    // Must be set before the flight completes, since HOGCollectPickupCommand::Complete reads it to
    // decide who reports the pickup.
    _playModel->SetClueState(pickup, ClueState::Discovering);
    _collectAnimationCompleteSignal->Add(this,
                                         [this, pickup](const Ref<Pickup>& landed) { _hasLanded |= landed == pickup; });
    // The listeners are added before the popup is asked for, so that its request is caught even if
    // it is registered at once.
    _popupManager->OnPopupClosed().Add(this, &TryShowCluePopupCommand::OnPopupClosed);
    _registerPopupPayloadSignal->AddOnce(this,
                                         [this](const PopupRequest& popup, const std::string&) { _popup = popup; });
    _newCluePopupSignal->Dispatch(clue, true);
}

void TryShowCluePopupCommand::OnPopupClosed(const PopupRequest& popup) {
    // Other popups may close in the meantime. Only the one noted in _popup ends the discovery.
    if (popup != _popup) {
        return;
    }
    _popupManager->OnPopupClosed().RemoveAll(this);
    _collectAnimationCompleteSignal->RemoveAll(this);
    const Ref<Pickup> pickup = _collectedPickup.AsRef();
    if (!pickup) {
        return;
    }
    // Comes before the signals below, as CompleteCollectPickupCommand wins the game only once all
    // clues are discovered.
    _playModel->SetClueState(pickup, ClueState::Discovered);
    _resumeGameSignal->Dispatch();
    // If the object has landed, its flight held back the report, so it is sent here. If not, the
    // popup's end is announced, and Complete reports the pickup on landing, since the clue is no
    // longer being discovered.
    if (_hasLanded) {
        _pickupCollectedSignal->Dispatch(pickup);
    } else {
        _newCluePopupDismissedSignal->Dispatch(pickup);
    }
}

void HOGCollectPickupCommand::Execute() {
    // Paired with the Release in Complete, where each branch of the collection ends.
    Retain();
    ++_playModel->TotalPickupsFoundCount;
    for (const Ref<UITrayItem>& slot : _trayItemsModel->Items) {
        slot->OnPointerUp();
    }
    _trayItem = _trayItemsModel->SlotOf(_collectedPickup.AsRef());
    // A pickup may have no slot. It is then collected without a flight.
    if (_trayItem) {
        _trayItem->PreviewEnabled = false;
    }
    if (const auto hiddenObject = _collectedPickup.AsRef().As<HiddenObjectPickup>()) {
        hiddenObject->OnFront();
        Leap();
    } else {
        Complete();
    }
}

void HOGCollectPickupCommand::Leap() {
    const auto animation = PickupItemAnimation::Play(_collectedPickup->Node(), "Anim_ItemCorrect");
    if (!animation || !_trayItem) {
        Complete();
        return;
    }
    // A canvas with its own sorting order, for the leap only. It is destroyed before the flight,
    // so that the item is then sorted with the feedback layer it moves to.
    const auto canvas = _collectedPickup->Node().AddComponent<Canvas>();
    canvas->OverrideSorting = true;
    canvas->SortingOrder = kLeapSortingOrder;
    animation->AnimationCompletedSignal.AddOnce(this, [this, canvas] {
        canvas->DestroyImmediately();
        FlyToTray();
    });
}

void HOGCollectPickupCommand::FlyToTray() {
    const auto item = _collectedPickup->GetComponent<UIPickup>()->Item();
    // Without a registered layer the item flies under its present parent.
    if (const auto container = _gameObjectDatabase->GetObject(GameObjectKeys::VisualFeedbackContainer)) {
        item->SetParent(container);
    }
    Tweens::MoveAlong(item, FlightPath(item->transform.Position(), _trayItem->GetTransform().Position()),
                      _gameConfigDatabase->AnimationsConfig->PickupCollectMoveToTraySeconds)
        .WithEase(EaseType::easeOutQuint)
        .OnComplete({this, [this, item] { Settle(item); }});
}

void HOGCollectPickupCommand::Settle(const Ref<SceneObject>& item) {
    Tweens::Scale(item, {1, 1}, _gameConfigDatabase->AnimationsConfig->PickupCollectScaleSeconds)
        .OnComplete({this, &HOGCollectPickupCommand::Complete});
}

void HOGCollectPickupCommand::Complete() {
    const Ref<Pickup> pickup = _collectedPickup.AsRef();
    pickup->OnCollect();
    if (_trayItem) {
        _trayItem->Deactivate();
    }
    // Sent before the check below, so that a waiting TryShowCluePopupCommand knows of the landing
    // when its popup closes later.
    _collectAnimationCompleteSignal->Dispatch(pickup);
    if (!_playModel->IsClueBeingDiscovered(pickup)) {
        _pickupCollectedSignal->Dispatch(pickup);
    }
    // Comes last, because the lines above still use the command's members.
    Release();
}

void HOGMaskCollectPickupCommand::Execute() {
    const Ref<Pickup> pickup = _collectedPickup.AsRef();
    // Struck off before the report, so that listeners find the pool without it.
    _playModel->RemoveFromActivePool(pickup);
    pickup->OnCollect();
    if (const auto slot = _trayItemsModel->SlotOf(pickup)) {
        slot->Deactivate();
    }
    _pickupCollectedSignal->Dispatch(pickup);
}

void CompleteCollectPickupCommand::Execute() {
    _playModel->RemoveFromActivePool(_collectedPickup.AsRef());
    // An empty pool is not enough: while a clue is still undiscovered the game goes on.
    if (_playModel->ActivePool().empty() && _playModel->AllCluesDiscovered()) {
        _playModel->State.SetValue(PlayState::Success);
    }
}

}  // namespace tarnwick
