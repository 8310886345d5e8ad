#pragma once

#include "cheats/context_debugger_module.h"
#include "di/command.h"

namespace tarnwick {

class AbstractLogger;
class GameModel;
class ICasesDatabase;
class IPopupManager;
class ITaskBuilder;
struct AddNewActiveTaskSignal;
struct AddOrUpdateTrackerConsumablesSignal;

/// The debugger module "case": completes the open case, opens its crime scenes and shows its discovery popups. Its
/// debug context loads it with the case screen and unloads it when the screen goes.
class CaseDebuggerModule : public ContextDebuggerModule {
public:
    void OnLoad() override;
    void OnUnload() override;
};

/// Makes every crime scene of the selected case available; the case screen then queues their popups.
class UnlockAllCrimeScenesCommand : public Command {
public:
    void Execute() override;

private:
    Inject<GameModel> _gameModel{this};
    Inject<IPopupManager> _popupManager{this};
};

/// Completes the selected case and gives the tracker the task that unlocks the next one.
class AddCaseUnlockTaskCommand : public Command {
public:
    void Execute() override;

private:
    Inject<GameModel> _gameModel{this};
    Inject<ITaskBuilder> _taskBuilder{this};
    Inject<AddNewActiveTaskSignal> _addNewActiveTaskSignal{this};
    Inject<AddOrUpdateTrackerConsumablesSignal> _addOrUpdateTrackerConsumablesSignal{this};
    Inject<ICasesDatabase> _casesDatabase{this};
    Inject<AbstractLogger> _logger{this};
};

}  // namespace tarnwick
