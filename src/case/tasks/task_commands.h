#pragma once

#include "di/command.h"

namespace tarnwick {

class GameModel;
class IAssetProvider;
class ICaseModel;
class IChapterModel;
class ICurrencyService;
class IRateThisAppService;
struct AnalyticsCompleteCurrentChapterSignal;
struct AnalyticsKVXInAppCurrencySignal;
struct CurrencyAnimationCompleteSignal;
struct HideTrackerSignal;
struct RequestSaveSignal;
struct TaskModel;

/// The base of the commands that receive a task.
class TaskCommand : public Command {
protected:
    /// Keeps the task's state with the case's progress.
    void SaveTaskState();

    Inject<TaskModel> _task{this};
    Inject<GameModel> _gameModel{this};
    Inject<ICaseModel> _caseModel{this};

private:
    Inject<RequestSaveSignal> _requestSaveSignal{this};
};

/// Puts a task on the tracker, unless one of its id is there.
class AddNewActiveTaskCommand : public TaskCommand {
public:
    void Execute() override;
};

/// Marks a task for the tracker to tick off.
class SetActiveTaskCompletedCommand : public TaskCommand {
public:
    void Execute() override;
};

/// Takes a task off the tracker.
class RemoveActiveTaskCommand : public TaskCommand {
public:
    void Execute() override;
};

/// Empties the tracker. The graph raises the tasks again when the case is next opened.
class ClearActiveTasksCommand : public Command {
public:
    void Execute() override;

private:
    Inject<GameModel> _gameModel{this};
};

/// Pays for the next chapter and, once the stars have flown, begins it.
class UnlockNewChapterCommand : public Command {
public:
    void Execute() override;

private:
    void BeginChapter();
    void ResetCurrentInterrogations();

    Inject<IChapterModel> _newChapter{this};
    Inject<ICaseModel> _caseModel{this};
    Inject<ICurrencyService> _currencyService{this};
    Inject<IAssetProvider> _assetProvider{this};
    Inject<IRateThisAppService> _rateThisAppService{this};
    Inject<CurrencyAnimationCompleteSignal> _currencyAnimationCompleteSignal{this};
    Inject<HideTrackerSignal> _hideTrackerSignal{this};
    Inject<AnalyticsKVXInAppCurrencySignal> _analyticsKVXInAppCurrencySignal{this};
    Inject<AnalyticsCompleteCurrentChapterSignal> _analyticsCompleteCurrentChapterSignal{this};
};

}  // namespace tarnwick
