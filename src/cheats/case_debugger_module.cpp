/*
 * Registers the case commands from one table, each of which dispatches a signal through the
 * running context. The two `Execute` methods act on the selected case: one opens its crime scenes,
 * the other completes it and raises the task for the case that follows. Both reach the case
 * through `GameModel`, and both allow for there being no selected case.
 */
#include "cheats/case_debugger_module.h"

#include "case/case_signals.h"
#include "case/definitions/case_component_vo.h"
#include "case/model/case_model_interface.h"
#include "case/model/cases_database.h"
#include "case/model/evidence_model_interfaces.h"
#include "case/model/game_model.h"
#include "case/tasks/task_model.h"
#include "cheats/case_progress_cheats.h"
#include "cheats/cheat_signals.h"
#include "frame/logging/abstract_logger.h"
#include "signals/economy_signals.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {
namespace {

// The table exists before any module does, so a row holds a function that makes the callback once
// it is given the module.
struct Row {
    const char* command;
    const char* path;
    const char* help;
    debugger::CLI::CommandDelegate (*dispatcher)(CaseDebuggerModule&);
};

// Gives each signal type a plain function whose address fits in a `Row`. The callback it returns
// points to `module`, which must outlive the registration.
template <class S>
debugger::CLI::CommandDelegate DispatcherOf(CaseDebuggerModule& module) {
    return module.Dispatcher<S>();
}

const Row kRows[] = {
    {"case.addCaseUnlockTask", "case/add case unlock task", "Adds a task to unlock next case",
     &DispatcherOf<AddCaseUnlockTaskSignal>},
    {"case.unlockCrimeScenes", "case/unlock all scenes", "Unlock all crime scenes for this case",
     &DispatcherOf<UnlockAllCrimeScenesSignal>},
    {"case.popups.clue", "case/popup/clue", "Show clue popup", &DispatcherOf<DebugCluePopupSignal>},
    {"case.popups.crimescene", "case/popup/crime scene", "Show crime scene popup",
     &DispatcherOf<DebugCrimeScenePopupSignal>},
    {"case.popups.bonuscrimescene", "case/popup/bonus", "Show bonus popup",
     &DispatcherOf<DebugBonusCrimeScenePopupSignal>},
    {"case.popups.suspect", "case/popup/suspect", "Show suspect popup", &DispatcherOf<DebugSuspectPopupSignal>},
    {"case.popups.casetrait", "case/popup/casetrait", "Show culprit trait popup",
     &DispatcherOf<DebugCaseTraitPopupSignal>},
    {"case.popups.suspecttrait", "case/popup/suspecttrait", "Show suspect trait popup",
     &DispatcherOf<DebugSuspectTraitPopupSignal>},
    {"case.popups.medals", "case/popup/medals", "Show medals popup", &DispatcherOf<DebugMedalsPopupSignal>},
    {"case.popups.rewards", "case/popup/rewards", "Show rewards popup", &DispatcherOf<DebugRewardsPopupSignal>},
};

}  // namespace

void CaseDebuggerModule::OnLoad() {
    for (const Row& row : kRows) {
        RegisterCommandButton(row.command, row.path, row.help, row.dispatcher(*this));
    }
}

// Walks the same table as `OnLoad`, so a new row is registered and removed without further
// changes.
void CaseDebuggerModule::OnUnload() {
    for (const Row& row : kRows) {
        UnregisterCommandButton(row.command, row.path);
    }
}

void UnlockAllCrimeScenesCommand::Execute() {
    // With no case selected the command ends here, and the popup manager is not asked to show
    // anything.
    if (_gameModel->CurrentlySelectedCaseId.empty()) {
        return;
    }
    if (const auto caseModel = _gameModel->SelectedCase()) {
        for (const auto& scene : caseModel->GetCrimeSceneModels()) {
            // Only scenes in state `Unknown` change, so running the command twice does no more
            // than running it once.
            OpenIfLocked(*scene);
        }
    }
    // Runs after all scenes have been opened, and also when the selected id yields no case model.
    _popupManager->Show();
}

void AddCaseUnlockTaskCommand::Execute() {
    const CaseVOs& cases = _casesDatabase->GetCases();
    const auto selected = std::ranges::find_if(
        cases, [this](const auto& definition) { return definition->Id == _gameModel->CurrentlySelectedCaseId; });
    // Takes the case after the selected one in database order: with A, B, C and B selected, that
    // is C. The check for a missing selection comes first because an end iterator must not be
    // advanced. After the last case, `GetCase` is asked for an empty id.
    const auto next =
        selected == cases.end()
            ? nullptr
            : _gameModel->GetCase(std::next(selected) == cases.end() ? std::string() : (*std::next(selected))->Id);
    // Without a next case the current one is not completed and no task is raised.
    if (next) {
        if (const auto current = _gameModel->SelectedCase()) {
            current->State.SetValue(CaseComponentState::Completed);
        } else {
            // Only a warning: the task for the next case is still built and dispatched.
            _logger->LogWarn("Could not complete current case");
        }
        // The cast names the component overload of `BuildTaskWith`. The builder may return null,
        // and then no task is dispatched.
        if (const auto task = _taskBuilder->BuildTaskWith(std::static_pointer_cast<ICaseComponentModel>(next))) {
            _addNewActiveTaskSignal->Dispatch(task);
        }
    }
    // Dispatched on every path, even when no next case was found.
    _addOrUpdateTrackerConsumablesSignal->Dispatch();
}

}  // namespace tarnwick
