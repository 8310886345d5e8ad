/*
 * Drives the first-time tutorial from the saved step to its end. PostConstruct finds the player's
 * place in the configured list and must run before OnRegister, which listens to the signals and
 * calls Next. Next moves StateIndex and resets SubStateIndex; Progress then enters the script of
 * that step, which CurrentScript makes on demand. A script comes back through NextSubState, or
 * through OnCompletedStep, which saves and calls Next again until Completed leads to
 * FinishTutorial. The two indexes live in the shared model, and the progression lock is taken by
 * Progress and released by Save.
 */
#include "onboarding/onboarding_mediator.h"

#include <algorithm>
#include <cmath>

#include "backend/backend_signals.h"
#include "case/dialogs/dialog_signals.h"
#include "case/model/case_model_interface.h"
#include "case/model/story_model_interfaces.h"
#include "di/context.h"
#include "di/injector.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/world.h"
#include "frame/lifecycle/application_model.h"
#include "frame/logging/abstract_logger.h"
#include "frame/views/mediated_view.h"
#include "frame/views/screen_targets.h"
#include "localization/localization_manager_interfaces.h"
#include "onboarding/onboarding_config.h"
#include "onboarding/onboarding_view.h"
#include "onboarding/steps/step_scripts.h"
#include "profile/player_model.h"
#include "profile/player_progression_service.h"
#include "profile/profile_signals.h"
#include "signals/investigation_signals.h"
#include "signals/minigames_signals.h"
#include "ui_kit/flow/transition_signals.h"
#include "ui_kit/input/input_signals.h"

namespace tarnwick {

// Puts StateIndex on the last completed step and not on the one after it, because Next adds one.
// With steps A, B, C and B saved, the index is 1 and Next enters C. A saved step that is not in
// the list gives -1, so Next begins at the first step.
void OnboardingMediator::PostConstruct() {
    _overlay = std::make_unique<TutorialOverlay>(_view.Get(), _onboardingModel.Shared(),
                                                 _extendedLocalizationManager.Shared());
    _input = std::make_unique<InputHold>();
    _logger->LogInfo("Tutorial Last Step: {0}", EnumName(_playerModel->Properties().LastCompletedTutorialStep));
    const auto& steps = _onboardingModel->Steps;
    const auto last = std::ranges::find(steps, _playerModel->Properties().LastCompletedTutorialStep);
    _onboardingModel->StateIndex = last == steps.end() ? -1 : static_cast<int>(last - steps.begin());
}

void OnboardingMediator::OnRegister() {
    _trackerOpenedSignal->Add(this, &OnboardingMediator::DisableTrackerCloseButtons);
    // The block is lifted while a dialog shows, so that the player can use the dialog, and comes
    // back when the dialog hides.
    _showDialogViewSignal->Add(this, &OnboardingMediator::DisableInputBlocker);
    _hideDialogViewSignal->Add(this, &OnboardingMediator::EnableInputBlocker);
    // The popup that this raises is left by its own button, which frees only the global sender: the tutorial's block
    // would hold the screen for good.
    _noBackendAuthorizationSignal->Add(this, &OnboardingMediator::OnNoBackendAuthorization);
    // The machine starts once the listeners are in place, so that its first step already hears the case open.
    Next();
}

void OnboardingMediator::OnRemove() {
    for (auto& [step, script] : _scripts) {
        // CurrentScript leaves a null entry behind for a step whose script could not be made.
        if (script) {
            script->OnRemove();
        }
    }
    _scripts.clear();
    _playerProgressionService->Unlock(PlayerProgressionService::LockId::Onboarding);
    // Gone in mid-step, the tutorial must leave the screen as usable as it found it.
    _input->RestoreButtons();
    // Passing true also takes the tracker listener off, so a tracker opened later no longer calls
    // into this object.
    RestoreTrackerCloseButtons(true);
    DisableInputBlocker();
}

// The machine.

void OnboardingMediator::Next() {
    // With onboarding switched off or already completed, the machine stays where it is, and the
    // first call from OnRegister does nothing.
    if (!IsTutorialRunning()) {
        return;
    }
    _onboardingModel->StateIndex += 1;
    _onboardingModel->SubStateIndex = 0;
    Progress();
}

// Enters the script of the current step. Enter may complete its step at once, and then
// OnCompletedStep, Next and a further Progress run inside this call before it returns.
void OnboardingMediator::Progress() {
    const TutorialSteps step = _onboardingModel->CurrentStep();
    if (_onboardingModel->StateIndex >= static_cast<int>(_onboardingModel->Steps.size())) {
        _logger->LogError("The tutorial's configuration ends before its step Completed");
        // No script will run from here on, so the block has to go or the player could not touch
        // anything.
        DisableInputBlocker();
        return;
    }
    _logger->LogInfo("Tutorial Current Step: {0}", EnumName(step));
    switch (step) {
        case TutorialSteps::Completed: OnCompletedStep(TutorialSteps::Completed); return;
        case TutorialSteps::UnlockNewCase:
            if (auto* script = CurrentScript()) {
                script->Enter();
            }
            // Returning here skips the lock below: progression stays open during this step.
            return;
        case TutorialSteps::None: break;
        default:
            if (auto* script = CurrentScript()) {
                script->Enter();
            }
            break;
    }
    // A step completed inside Enter may have ended the whole tutorial by now. Without this test
    // the lock that FinishTutorial released would be taken again, with nothing left in the machine
    // to release it.
    if (!_isFinished) {
        _playerProgressionService->Lock(PlayerProgressionService::LockId::Onboarding);
    }
}

void OnboardingMediator::NextSubState() {
    _onboardingModel->SubStateIndex += 1;
    SubStateProgress();
}

// Runs the sub-step at SubStateIndex. A step without a script is logged by CurrentScript and ends
// here; a step without sub-step names, or an index past their end, is logged and lifts the input
// block.
void OnboardingMediator::SubStateProgress() {
    auto* script = CurrentScript();
    if (!script) {
        return;
    }
    const auto* names = _onboardingModel->SubSteps.Find(_onboardingModel->CurrentStep());
    if (!names || _onboardingModel->SubStateIndex >= static_cast<int>(names->size())) {
        _logger->LogError("The tutorial's step {0} ends before its sub-step Complete",
                          EnumName(_onboardingModel->CurrentStep()));
        DisableInputBlocker();
        return;
    }
    _overlay->ResetIndex();
    script->Progress(script->SubStepOf(_onboardingModel->CurrentSubStep()));
}

// The step is stored and saved before Next, so a player who quits during the following step
// resumes at that one.
void OnboardingMediator::OnCompletedStep(TutorialSteps step) {
    _playerModel->Properties().LastCompletedTutorialStep = step;
    Save();
    _logger->LogInfo("Tutorial Complete & Save Step: {0}",
                     EnumName(_playerModel->Properties().LastCompletedTutorialStep));
    if (step != TutorialSteps::Completed) {
        Next();
        return;
    }
    FinishTutorial();
}

// Leaves StateIndex alone, unlike OnCompletedStep. Save releases the progression lock here too,
// and the next Progress takes it again.
void OnboardingMediator::SaveStepAsDone(TutorialSteps step) {
    _playerModel->Properties().LastCompletedTutorialStep = step;
    Save();
}

void OnboardingMediator::FinishTutorial() {
    // Set first, for a Progress call that may still be waiting further up the stack.
    _isFinished = true;
    AnalyticsDispatcher(4, AnalyticsTutorialSteps::introcutscene);
    _input->RestoreButtons();
    if (_view && _view->Root) {
        _view->Root->Destroy();
    }
    DisableInputBlocker();
    _playerProgressionService->Unlock(PlayerProgressionService::LockId::Onboarding);
}

// Asks for a local save of the profile. The progression lock is released whether or not a save
// signal is found; without one, the step is kept in the player model alone.
void OnboardingMediator::Save() {
    _logger->LogInfo("Tutorial Save Step: {0}", EnumName(_playerModel->Properties().LastCompletedTutorialStep));
    auto save = _savePlayerProfileFireAndForgetSignal.Shared();
    // The signal is an optional injection, so it is looked up again through the injector when it
    // was not there.
    if (!save) {
        save = Fetch<SavePlayerProfileFireAndForgetSignal>();
    }
    _playerProgressionService->Unlock(PlayerProgressionService::LockId::Onboarding);
    if (save) {
        save->Dispatch(SaveInfo{.SaveLocally = true, .SaveRemotely = false});
    }
}

void OnboardingMediator::AnalyticsDispatcher(int index, AnalyticsTutorialSteps step) {
    _analyticsOnboardingSignal->Dispatch(index, step);
}

bool OnboardingMediator::IsTutorialRunning() const {
    return _applicationModel->EnabledOnboarding && !_playerModel->Properties().IsTutorialCompleted();
}

// Input.

void OnboardingMediator::EnableInputBlocker() {
    if (IsTutorialRunning()) {
        _enableGlobalInputBlockingSignal->Dispatch(InputBlockerSender::Onboarding);
    }
}

// Dispatches without asking whether the tutorial runs, since the block must also be lifted after
// the last step has been saved.
void OnboardingMediator::DisableInputBlocker() {
    _disableGlobalInputBlockingSignal->Dispatch(InputBlockerSender::Onboarding);
}

void OnboardingMediator::DisableTrackerCloseButtons() {
    // The saved step is compared directly, so trackers are held from the start until Completed is
    // stored, or until RestoreTrackerCloseButtons ends the holding.
    if (_holdsTrackers && _applicationModel->EnabledOnboarding &&
        _playerModel->Properties().LastCompletedTutorialStep != TutorialSteps::Completed) {
        _input->DisableTrackerCloseButtons();
    }
}

void OnboardingMediator::RestoreTrackerCloseButtons(bool stopHolding) {
    _input->RestoreTrackerCloseButtons();
    if (stopHolding) {
        // The flag covers direct calls to DisableTrackerCloseButtons, which removing the listener
        // alone would not stop.
        _holdsTrackers = false;
        _trackerOpenedSignal->Remove(this, &OnboardingMediator::DisableTrackerCloseButtons);
    }
}

void OnboardingMediator::SetCanvasOverlay() {
    if (const Ref<Canvas> canvas = GetComponentInParent<Canvas>()) {
        canvas->SetMode(RenderMode::Overlay);
        canvas->SortingOrder = 150;
    }
}

void OnboardingMediator::SetCanvasCameraSpace() {
    if (const Ref<Canvas> canvas = GetComponentInParent<Canvas>()) {
        canvas->SetMode(RenderMode::Camera);
        // The main camera is looked up at each call. SortingOrder keeps the value that
        // SetCanvasOverlay gave it.
        canvas->SetWorldCamera(Camera::Main());
    }
}

// Access for the step scripts.

TutorialOverlay& OnboardingMediator::Overlay() const {
    return *_overlay;
}

InputHold& OnboardingMediator::Input() const {
    return *_input;
}

OnboardingView& OnboardingMediator::View() const {
    return *_view;
}

AbstractLogger& OnboardingMediator::Logger() const {
    return *_logger;
}

OnboardingModel& OnboardingMediator::Model() const {
    return *_onboardingModel;
}

PlayerModel& OnboardingMediator::Player() const {
    return *_playerModel;
}

ApplicationModel& OnboardingMediator::Application() const {
    return *_applicationModel;
}

IExtendedLocalizationManager& OnboardingMediator::Localization() const {
    return *_extendedLocalizationManager;
}

std::shared_ptr<ICaseModel> OnboardingMediator::CaseModel() {
    // The case is bound after the tutorial's context, and bound again for every case opened.
    if (auto current = Fetch<ICaseModel>()) {
        _fetchedCaseModel = std::move(current);
    }
    // When no case is bound at the moment, this is the last one found, or null if there has been
    // none.
    return _fetchedCaseModel;
}

OnboardingStepScript* OnboardingMediator::Script(TutorialSteps step) const {
    // Uses find and not the index operator, which would add an empty entry for a step that has not
    // been entered.
    const auto script = _scripts.find(step);
    return script == _scripts.end() ? nullptr : script->second.get();
}

// Makes the script of the current step on first use and keeps it until OnRemove, so its state
// lasts over all sub-steps of the step.
OnboardingStepScript* OnboardingMediator::CurrentScript() {
    const TutorialSteps step = _onboardingModel->CurrentStep();
    auto& script = _scripts[step];
    if (!script) {
        const Ref<OnboardingMediator> self(this);
        // A bound factory takes the place of the built-in one. When it returns null the entry
        // stays empty, and the next call tries again.
        script = _stepScripts && _stepScripts->Create ? _stepScripts->Create(step, self) : CreateStepScript(step, self);
        if (!script) {
            _logger->LogError("The tutorial has no script for its step {0}", EnumName(step));
            return nullptr;
        }
        if (const auto injector = GetInjector()) {
            // Injection follows construction, so a script cannot use its injected members in its
            // constructor.
            injector->InjectInto(*script);
        }
    }
    return script.get();
}

void OnboardingMediator::OnNoBackendAuthorization() {
    DisableInputBlocker();
}

}  // namespace tarnwick
