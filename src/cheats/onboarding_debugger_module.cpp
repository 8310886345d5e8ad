/*
 * Offers a debugger button that switches onboarding off in two stages. The button dispatches a
 * signal, and one command only sets flags on the application model. Another command, run
 * separately, reads the unlock flag and does the actual work on the cases and the player's
 * profile.
 */
#include "cheats/onboarding_debugger_module.h"

#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "cheats/case_progress_cheats.h"
#include "cheats/cheat_signals.h"
#include "frame/lifecycle/application_model.h"
#include "profile/player_model.h"

namespace tarnwick {
namespace {

constexpr const char* kDeactivateCommand = "onboarding.deactivate";
constexpr const char* kDeactivatePath = "onboarding/deactivate onboarding";

}  // namespace

void OnboardingDebuggerModule::OnLoad() {
    RegisterCommandButton(kDeactivateCommand, kDeactivatePath, "Deactivate Onboarding",
                          Dispatcher<DeactivateOnboardingSignal>());
}

void OnboardingDebuggerModule::OnUnload() {
    UnregisterCommandButton(kDeactivateCommand, kDeactivatePath);
}

void DeactivateOnboardingCommand::Execute() {
    _applicationModel->EnabledOnboarding = false;
    _applicationModel->SetAllCasesUnlocked(true);
}

void ProcessOnboardingCheatsCommand::Execute() {
    // Without the flag that DeactivateOnboardingCommand sets, a run leaves the cases and the
    // tutorial step untouched.
    if (!_applicationModel->AllCasesUnlocked()) {
        return;
    }
    for (const auto& [id, caseModel] : _gameModel->CaseModels) {
        OpenIfLocked(*caseModel);
        // Progress is stored for the cases that were already open too.
        StoreProgression(*caseModel, *_playerProgressionService, *_playerModel->GetInventoryModel());
    }
    _playerModel->Properties().LastCompletedTutorialStep = TutorialSteps::Completed;
}

}  // namespace tarnwick
