/*
 * Declares a command that does the work behind one task, with the models, services and signals it
 * needs injected as members. Most paths finish within `Execute`, but paying for the next case
 * doesn't: the command has to outlive that call until the currency animation ends.
 */
#pragma once

#include "di/command.h"

namespace tarnwick {

class GameModel;
class ICaseModel;
class ICurrencyService;
class IPopupManager;
class PlayerModel;
class PlayerProgressionService;
struct AddOrUpdateTrackerConsumablesSignal;
struct AnalyticsKVXInAppCurrencySignal;
struct BeginSuspectInterogationSignal;
struct CurrencyAnimationCompleteSignal;
struct GoToSagaMapSignal;
struct HideTrackerSignal;
struct RequestSaveSignal;
struct SavePlayerProfileFireAndForgetSignal;
struct SelectTaskSignal;
struct TaskModel;
struct UnlockNewChapterSignal;

/// Does what a task's button promises: most lead to a card of the case screen, and some pay on the spot.
class ProcessTrackerTasksCommand : public Command {
    void Execute() override;
    void PointAtCard();
    void Interrogate();
    // Does nothing if the task has no case or the player can't afford it.
    void PayForNextCase();
    // The callback of the currency animation. It ends with the `Release` that answers the `Retain`
    // in `PayForNextCase`, so it isn't meant to be called by itself.
    void UnlockNextCase();
    void BuyConsumable();

    Inject<TaskModel> _task{this};
    // The case in play. The next case comes from the subject of `_task`.
    Inject<ICaseModel> _caseModel{this};
    Inject<GameModel> _gameModel{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<ICurrencyService> _currencyService{this};
    Inject<PlayerProgressionService> _playerProgressionService{this};
    Inject<IPopupManager> _popupManager{this};
    Inject<SelectTaskSignal> _selectTaskSignal{this};
    Inject<HideTrackerSignal> _hideTrackerSignal{this};
    Inject<GoToSagaMapSignal> _goToSagaMapSignal{this};
    Inject<UnlockNewChapterSignal> _unlockNewChapterSignal{this};
    Inject<AddOrUpdateTrackerConsumablesSignal> _addOrUpdateTrackerConsumablesSignal{this};
    Inject<RequestSaveSignal> _requestSaveSignal{this};
    Inject<SavePlayerProfileFireAndForgetSignal> _savePlayerProfileFireAndForgetSignal{this};
    Inject<BeginSuspectInterogationSignal> _beginSuspectInterogationSignal{this};
    Inject<CurrencyAnimationCompleteSignal> _currencyAnimationCompleteSignal{this};
    Inject<AnalyticsKVXInAppCurrencySignal> _analyticsKVXInAppCurrencySignal{this};
};

}  // namespace tarnwick
