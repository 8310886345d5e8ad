/*
 * Adds map commands to the debugger and carries out the case changes behind them. The module only
 * dispatches signals; the commands below it change the shared game model, store progress through
 * the player's services and ask for a save. The two unlocking commands follow the same path: open
 * cases and store their progress, reset the map state, then have the nodes set up again.
 */
#include "cheats/sagamap_debugger_module.h"

#include "case/definitions/case_component_vo.h"
#include "case/model/case_model_interface.h"
#include "case/model/cases_database.h"
#include "case/model/game_model.h"
#include "cheats/case_progress_cheats.h"
#include "cheats/cheat_signals.h"
#include "profile/player_model.h"
#include "profile/profile_signals.h"
#include "sagamap/sagamap_signals.h"

namespace tarnwick {
namespace {

/// The case that the neighbourhood test leaves locked, and every one after it.
constexpr int kNeighbourhoodTestFirstLockedCase = 10;
constexpr int kTestMaximumCaseNumber = 2;

// Pairs a command with its menu path, so that loading and unloading name the same button.
struct Row {
    const char* command;
    const char* path;
};

constexpr Row kExpireGate{"sagamap.expireContentGateTimer", "sagamap/expire content gate timer"};
constexpr Row kUnlockAll{"sagamap.unlockAllCases", "sagamap/unlock all cases"};
constexpr Row kSetMaximum{"sagamap.setTestMaxCaseNumber", "sagamap/set test max case number"};
constexpr Row kNeighbourhood{"sagamap.unlockNeighbourhoodTest", "sagamap/unlock cases for neighbourhood test"};

}  // namespace

void SagaMapDebuggerModule::OnLoad() {
    RegisterCommandButton(kExpireGate.command, kExpireGate.path, "Expire the content gate timer",
                          Dispatcher<ExpireContentGateTimerSignal>());
    RegisterCommandButton(kUnlockAll.command, kUnlockAll.path, "Unlocks all cases", Dispatcher<UnlockAllCasesSignal>());
    RegisterCommandButton(
        kSetMaximum.command, kSetMaximum.path, "Set Test Max CaseNumber", [this](const std::vector<std::string>& argv) {
            // Whatever is typed, the test maximum is sent.
            const int caseNumber =
                GetIntValue({argv.at(0), std::to_string(kTestMaximumCaseNumber)}, kTestMaximumCaseNumber);
            // Without a binder, or without this signal in it, nothing is sent and the command
            // still answers.
            if (Injector* binder = InjectionBinder()) {
                if (const auto signal = binder->TryGet<SetMaximumCaseNumberSignal>()) {
                    signal->Dispatch(caseNumber);
                }
            }
            return std::string("0");
        });
    RegisterCommandButton(kNeighbourhood.command, kNeighbourhood.path, "Unlock Cases Neighbourhood Test",
                          Dispatcher<UnlockCasesNeighbourhoodTestSignal>());
}

void SagaMapDebuggerModule::OnUnload() {
    for (const Row& row : {kExpireGate, kUnlockAll, kSetMaximum, kNeighbourhood}) {
        UnregisterCommandButton(row.command, row.path);
    }
}

void UnlockAllCasesCommand::Execute() {
    // The maximum becomes the number of cases in the database, so 40 cases give 40. It has to be
    // raised before the loop, because the nodes shown there are read against it.
    _gameModel->MaximumCaseNumber = static_cast<int>(_casesDatabase->GetCases().size());
    for (const auto& [id, caseModel] : _gameModel->CaseModels) {
        OpenIfLocked(*caseModel);
        // The node of a case past the old maximum was hidden, and its new reading would leave it so.
        _showSagaMapCaseNodeNowSignal->Dispatch(id);
        StoreProgression(*caseModel, *_playerProgressionService, *_playerModel->GetInventoryModel());
    }
    // Dispatched after the loop, so that the progress of every case is stored before the save is
    // asked for.
    _savePlayerProfileFireAndForgetSignal->Dispatch();
    _gameModel->SagaMapState = SagaMapState::Default;
    _initSagaMapCaseNodesSignal->Dispatch();
}

void UnlockCasesNeighbourhoodTestCommand::Execute() {
    std::string lastUnlockedCaseId;
    for (const auto& [id, caseModel] : _gameModel->CaseModels) {
        // A case that already has a state is skipped, and its stored progress is left alone.
        if (caseModel->StateValue() != CaseComponentState::Unknown) {
            continue;
        }
        // With cases 9, 10 and 11 locked and met in that order, 9 is opened, the id of 10 is
        // remembered, and 11 changes nothing because an id is already held.
        if (caseModel->VO().CaseNumber < kNeighbourhoodTestFirstLockedCase) {
            OpenIfLocked(*caseModel);
            StoreProgression(*caseModel, *_playerProgressionService, *_playerModel->GetInventoryModel());
        } else if (lastUnlockedCaseId.empty()) {
            lastUnlockedCaseId = id;
        }
    }
    _gameModel->SagaMapState = SagaMapState::Default;
    _initSagaMapCaseNodesSignal->Dispatch();
    // Set before the save is requested. The id is empty if the loop met no locked case numbered 10
    // or above.
    _playerModel->Properties().LastUnlockedCaseId = lastUnlockedCaseId;
    _requestSaveSignal->Dispatch();
}

void SetMaxCaseNumberCommand::Execute() {
    // Changes the game model only: no node is redrawn and no save is requested here.
    _gameModel->MaximumCaseNumber = *_caseNumber;
}

}  // namespace tarnwick
