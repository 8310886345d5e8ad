#pragma once

#include "di/command.h"
#include "ui_kit/popups/popup_payload.h"

namespace tarnwick {

class ICaseModel;
class IGameConfigDatabase;
class IGameObjectDatabase;
class IHOGTrayItemsModel;
class IPlayModel;
class IPopupManager;
class Pickup;
class SceneObject;
class UITrayItem;
struct CollectPickupSignal;
struct HOGCollectAnimationCompleteSignal;
struct IncreaseScoreMultiplierSignal;
struct IncreaseScoreSignal;
struct NewCluePopupDismissedSignal;
struct NewCluePopupSignal;
struct PauseGameSignal;
struct PickupCollectedSignal;
struct RegisterPopupPayloadForCaseComponentIdSignal;
struct ResumeGameSignal;

/// Scores a tapped pickup, at the multiplier from before the tap, and starts its collection.
class HOGProcessValidTouchCommand : public Command {
public:
    void Execute() override;

private:
    Inject<Pickup> _pickup{this};
    Inject<IPlayModel> _playModel{this};
    Inject<IncreaseScoreSignal> _increaseScoreSignal{this};
    Inject<IncreaseScoreMultiplierSignal> _increaseScoreMultiplierSignal{this};
    Inject<CollectPickupSignal> _collectPickupSignal{this};
};

/// Pauses the game for a clue's popup.
class PauseGameIfClueCommand : public Command {
public:
    void Execute() override;

private:
    Inject<Pickup> _collectedPickup{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<PauseGameSignal> _pauseGameSignal{this};
};

// A clue's collection has two ends: its popup's and its flight's. Whichever comes last reports it as collected.

/// Presents a found clue, and resumes the game when that popup has closed. It must run before the flight starts.
class TryShowCluePopupCommand : public Command {
public:
    void Execute() override;

private:
    void OnPopupClosed(const PopupRequest& popup);

    Inject<Pickup> _collectedPickup{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<IPlayModel> _playModel{this};
    Inject<IPopupManager> _popupManager{this};
    Inject<NewCluePopupSignal> _newCluePopupSignal{this};
    Inject<RegisterPopupPayloadForCaseComponentIdSignal> _registerPopupPayloadSignal{this};
    Inject<HOGCollectAnimationCompleteSignal> _collectAnimationCompleteSignal{this};
    Inject<NewCluePopupDismissedSignal> _newCluePopupDismissedSignal{this};
    Inject<PickupCollectedSignal> _pickupCollectedSignal{this};
    Inject<ResumeGameSignal> _resumeGameSignal{this};
    PopupRequest _popup;
    bool _hasLanded = false;
};

/// Lets a found object leap out of the room and fly into its slot of the tray.
class HOGCollectPickupCommand : public Command {
public:
    void Execute() override;

private:
    void Leap();
    void FlyToTray();
    void Settle(const Ref<SceneObject>& item);
    void Complete();

    Inject<Pickup> _collectedPickup{this};
    Inject<IPlayModel> _playModel{this};
    Inject<IHOGTrayItemsModel> _trayItemsModel{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<IGameObjectDatabase> _gameObjectDatabase{this};
    Inject<HOGCollectAnimationCompleteSignal> _collectAnimationCompleteSignal{this};
    Inject<PickupCollectedSignal> _pickupCollectedSignal{this};
    Ref<UITrayItem> _trayItem;
};

/// The mask mode's collection, which takes no time.
class HOGMaskCollectPickupCommand : public Command {
public:
    void Execute() override;

private:
    Inject<Pickup> _collectedPickup{this};
    Inject<IPlayModel> _playModel{this};
    Inject<IHOGTrayItemsModel> _trayItemsModel{this};
    Inject<PickupCollectedSignal> _pickupCollectedSignal{this};
};

/// Strikes a collected pickup off, and wins the game with the last.
class CompleteCollectPickupCommand : public Command {
public:
    void Execute() override;

private:
    Inject<Pickup> _collectedPickup{this};
    Inject<IPlayModel> _playModel{this};
};

}  // namespace tarnwick
