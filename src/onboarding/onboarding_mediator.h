#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "di/injector.h"
#include "di/mediator.h"
#include "engine/event/delegate.h"
#include "onboarding/input_hold.h"
#include "onboarding/onboarding_step_script.h"
#include "onboarding/overlay/tutorial_overlay.h"
#include "signals/onboarding_funnel.h"

namespace tarnwick {

class AbstractLogger;
class ApplicationModel;
class ICaseModel;
class ICutsceneModel;
class IExtendedLocalizationManager;
struct LoadingScreenModel;
class OnboardingModel;
class OnboardingView;
class PlayerModel;
class PlayerProgressionService;
struct AnalyticsOnboardingSignal;
struct CaseDialogLoaded;
struct DisableGlobalInputBlockingSignal;
struct EnableGlobalInputBlockingSignal;
struct HideDialogViewCompletedSignal;
struct HideDialogViewSignal;
struct NewTasksAnimationCompleteSignal;
struct NoBackendAuthorizationSignal;
struct SavePlayerProfileFireAndForgetSignal;
struct ShowDialogViewSignal;
struct TrackerNewTaskCreatedSignal;
struct TrackerOpenedSignal;

/// What a step's start-condition wait listens for once the step's cutscene has been played.
enum class StartConditionReady {
    /// The tracker has shown its new tasks.
    NewTasksShown,
    /// The tracker has made a task.
    NewTaskCreated,
    /// Nothing: the step goes on as soon as the cutscene's dialog has gone.
    DialogHidden,
};

/// A point of the tutorial's funnel: its number and its phase.
struct FunnelPoint {
    int index = 0;
    AnalyticsTutorialSteps step = AnalyticsTutorialSteps::introcutscene;
};

/// How a step waits for the case cutscene that its first sub-step's `StartCondition` names.
struct StartConditionWait {
    StartConditionReady ready = StartConditionReady::NewTasksShown;
    /// Go on only at a closing dialog after which the cutscene is completed, not at the first closing dialog.
    bool untilCutsceneCompleted = false;
    /// Reported when the cutscene is still to be played, before the player plays it.
    std::optional<FunnelPoint> beforeCutscene;
    /// Reported once the cutscene has been played. A step resumed after it reports neither.
    std::optional<FunnelPoint> afterCutscene;
};

/// The first-time tutorial: a machine of configured steps and sub-steps. Its steps' scripts speak and point through
/// its overlay, and keep the rest of the screens from the player through its input hold.
///
/// It saves the last completed step, and starts again at the beginning of the step after it.
class OnboardingMediator : public Mediator {
public:
    void PostConstruct() override;
    void OnRegister() override;
    void OnRemove() override;

    // The machine.
    void Next();
    void Progress();
    void NextSubState();
    void SubStateProgress();
    void OnCompletedStep(TutorialSteps step);
    /// Saves the step as done while it still runs, once what is left of it would cost nothing to lose: the player then
    /// goes on after it, rather than repeating what the save already holds.
    void SaveStepAsDone(TutorialSteps step);
    void Save();
    void AnalyticsDispatcher(int index, AnalyticsTutorialSteps step);
    /// Waits for the running sub-step's cutscene, saves once it has been played, then calls `onReady`.
    void AwaitStartCondition(StartConditionWait wait, Delegate<> onReady);

    // The hand-over from the case's opening cutscene to the first crime scene. `onDialogHidden` runs when the
    // opening dialog starts to close.
    void PrepareStartHOGScene(Delegate<> onDialogHidden);
    void ForceTransitionIn();
    void ForceTransitionOut();

    // Input.
    void EnableInputBlocker();
    void DisableInputBlocker();
    void DisableTrackerCloseButtons();
    /// Gives the held tracker its close buttons and info bubbles back; with `stopHolding`, stops holding trackers.
    void RestoreTrackerCloseButtons(bool stopHolding);
    void SetCanvasOverlay();
    void SetCanvasCameraSpace();

    // For the step scripts.
    TutorialOverlay& Overlay() const;
    InputHold& Input() const;
    OnboardingView& View() const;
    /// Silent in the tutorial's context.
    AbstractLogger& Logger() const;
    OnboardingModel& Model() const;
    PlayerModel& Player() const;
    ApplicationModel& Application() const;
    IExtendedLocalizationManager& Localization() const;
    /// The open case; null before one is loaded. Fetched again when the case has changed.
    std::shared_ptr<ICaseModel> CaseModel();
    /// Something bound across contexts, such as a crime scene's models; null while nothing is.
    template <class T>
    std::shared_ptr<T> Fetch(std::string_view name = {}) const {
        const auto injector = GetInjector();
        return injector ? injector->TryGet<T>(name) : nullptr;
    }
    /// The step script that runs `step`, once it has been entered; null before.
    OnboardingStepScript* Script(TutorialSteps step) const;

private:
    bool IsTutorialRunning() const;
    void ListenForReady();
    bool HideDialogSkipButton();
    void OnHandOverDialogHidden();
    OnboardingStepScript* CurrentScript();
    void OnStartConditionDialogHidden();
    void OnStartConditionReady();
    void CheckStartCondition();
    void OnCaseDialogLoadedForHandOver();
    void OnNoBackendAuthorization();
    void FinishTutorial();

    InjectView<OnboardingView> _view{this};
    Inject<AbstractLogger> _logger{this};
    Inject<OnboardingModel> _onboardingModel{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<ApplicationModel> _applicationModel{this};
    Inject<LoadingScreenModel> _loadingScreenModel{this};
    Inject<PlayerProgressionService> _playerProgressionService{this};
    Inject<IExtendedLocalizationManager> _extendedLocalizationManager{this};
    OptionalInject<ICaseModel> _caseModel{this};
    Inject<CaseDialogLoaded> _caseDialogLoaded{this};
    Inject<ShowDialogViewSignal> _showDialogViewSignal{this};
    Inject<HideDialogViewSignal> _hideDialogViewSignal{this};
    Inject<HideDialogViewCompletedSignal> _hideDialogViewCompletedSignal{this};
    Inject<TrackerOpenedSignal> _trackerOpenedSignal{this};
    Inject<TrackerNewTaskCreatedSignal> _trackerNewTaskCreatedSignal{this};
    Inject<NewTasksAnimationCompleteSignal> _newTasksAnimationCompleteSignal{this};
    Inject<EnableGlobalInputBlockingSignal> _enableGlobalInputBlockingSignal{this};
    Inject<DisableGlobalInputBlockingSignal> _disableGlobalInputBlockingSignal{this};
    OptionalInject<SavePlayerProfileFireAndForgetSignal> _savePlayerProfileFireAndForgetSignal{this};
    Inject<NoBackendAuthorizationSignal> _noBackendAuthorizationSignal{this};
    Inject<AnalyticsOnboardingSignal> _analyticsOnboardingSignal{this};
    OptionalInject<OnboardingStepScripts> _stepScripts{this};

    std::map<TutorialSteps, std::unique_ptr<OnboardingStepScript>> _scripts;
    std::shared_ptr<ICaseModel> _fetchedCaseModel;
    std::shared_ptr<ICutsceneModel> _cutSceneModel;
    StartConditionWait _startConditionWait;
    Delegate<> _onStartConditionReady;
    Delegate<> _onHandOverDialogHidden;

    std::unique_ptr<TutorialOverlay> _overlay;
    std::unique_ptr<InputHold> _input;
    bool _holdsTrackers = true;
    bool _isFinished = false;
};

}  // namespace tarnwick
