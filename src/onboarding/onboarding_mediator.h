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
#include "engine/math/rect.h"
#include "engine/math/vec.h"
#include "engine/scene/routine.h"
#include "onboarding/onboarding_step_script.h"
#include "signals/onboarding_funnel.h"

namespace tarnwick {

class AbstractLogger;
class ApplicationModel;
class Context;
class Button;
class ICaseModel;
class ICutsceneModel;
class IExtendedLocalizationManager;
struct LoadingScreenModel;
class OnboardingModel;
class OnboardingView;
class Pickup;
class PlayerModel;
class PlayerProgressionService;
class ScrollRectBase;
class Selectable;
class Toggle;
class TweenGroup;
struct SpotlightProperties;
class TrackerView;
struct Touch;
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

/// The first-time tutorial: a machine of configured steps and sub-steps, and the overlay operations that the steps'
/// scripts use to speak, point and hold the other controls.
///
/// It saves the last completed step, and starts again at the beginning of the step after it.
class OnboardingMediator : public Mediator {
public:
    /// How far two fingers must move apart or together in a frame for a pinch to count, in screen pixels.
    static constexpr float pinchSize = 3;

    void PostConstruct() override;
    void OnRegister() override;
    void OnRemove() override;

    // The machine.
    void Next();
    void Progress();
    void NextSubState();
    void SubStateProgress();
    void OnCompletedStep(TutorialSteps step);
    void Save();
    void AnalyticsDispatcher(int index, AnalyticsTutorialSteps step);
    /// Waits for the running sub-step's cutscene, saves once it has been played, then calls `onReady`.
    void AwaitStartCondition(StartConditionWait wait, Delegate<> onReady);

    // The hand-over from the case's opening cutscene to the first crime scene. `onDialogHidden` runs when the
    // opening dialog starts to close.
    void PrepareStartHOGScene(Delegate<> onDialogHidden);
    void ForceTransitionIn();
    void ForceTransitionOut();

    // The overlay.
    void ShowDialog(Delegate<> action = {}, std::vector<std::string> args = {});
    void HideDialog(Delegate<> action = {});
    void PlayArrowAnimation(const Ref<SceneObject>& target, bool local);
    void StopArrowAnimation();
    void PlaySpotLight(const Ref<SceneObject>& target, bool isLocal, Delegate<> action = {});
    void HideSpotLight(Delegate<> action = {});
    void SecondSpotlight(const Ref<SceneObject>& target, bool isLocal, Delegate<> action = {});
    void HideSecondSpotLight(Delegate<> action = {});
    void PlayScaleAnimation(const Ref<SceneObject>& target);
    void StopScaleAnimation();
    /// Moves the pinch hint to a position on the tutorial canvas, from its centre, before it shows; the dialog keeps
    /// clear of where its fingertips move.
    void PlacePinch(Vec2 position);
    /// Shows the pinch hint in one direction, looping until `StopPinch`.
    void ShowPinch(bool pinchIn);
    void StopPinch();
    void OnCompletePinchAnimation(const std::string& key);
    /// The change of distance between two touches this frame; positive when they move apart.
    static float OnPinch(const Touch& touchZero, const Touch& touchOne);
    /// The position on the tutorial canvas, from its centre, of a point of the game world.
    Vec2 GetUIPosition(Vec2 world) const;

    // Input.
    void EnableInputBlocker();
    void DisableInputBlocker();
    void DeactivateButtons();
    void DeactivateToggles();
    void RestoreButtons();
    void DisableTrackerCloseButtons(const Ref<TrackerView>& trackerView);
    /// Gives the held tracker its close buttons and info bubbles back; with `stopHolding`, stops holding trackers.
    void RestoreTrackerCloseButtons(bool stopHolding);
    Ref<Pickup> GetActivePickupByName(const std::string& name);
    void DeactivateNewPickup(const Ref<Pickup>& item);
    void SetCanvasOverlay();
    void SetCanvasCameraSpace();

    // For the step scripts.
    OnboardingView& View() const;
    /// Silent in the tutorial's context.
    AbstractLogger& Logger() const;
    OnboardingModel& Model() const;
    PlayerModel& Player() const;
    ApplicationModel& Application() const;
    IExtendedLocalizationManager& Localization() const;
    /// The open case; null before one is loaded. Fetched again when the case has changed.
    std::shared_ptr<ICaseModel> CaseModel();
    /// A game context through which everything bound across contexts is reached; null while there is none.
    std::shared_ptr<tarnwick::Context> Context();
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
    void ResetIndex();
    void OnStartConditionDialogHidden();
    void OnStartConditionReady();
    void CheckStartCondition();
    void OnCaseDialogLoadedForHandOver();
    void OnNoBackendAuthorization();
    void FinishTutorial();
    void DialogCompleteIn();
    void DialogCompleteOut();
    /// What shows a part of the canvas that the dialog keeps clear of.
    enum class Shown { Spotlight, SecondSpotlight, Arrow, Pinch };
    /// Keeps the dialog off an area of the tutorial's canvas that a spotlight shows, or the pinch hint, or an arrow,
    /// which shows what is to be pressed and so is never covered while another height would do.
    void KeepDialogClearOf(const Rect& area, Shown by);
    /// Lets later dialogs of the sub-step cover what has stopped being shown.
    void ForgetShown(Shown by);
    /// Moves the dialog to the height nearest its configured one at which it covers none of the kept areas.
    void PlaceDialog();
    /// Where an object lies on the tutorial's canvas; `isLocal` when the main camera sees it.
    Rect CanvasBounds(const SceneObject& target, bool isLocal) const;
    void OpenMask(const Ref<TweenGroup>& in, const Ref<TweenGroup>& out, const SpotlightProperties& spot,
                  const Ref<SceneObject>& target, bool isLocal);
    void SpotLightCompleteIn();
    void SpotLightCompleteOut();
    void SecondSpotLightCompleteIn();
    void SecondSpotLightCompleteOut();
    Routine ArrowAimation(Ref<SceneObject> target, bool local);
    Routine Spotlight(Ref<SceneObject> target, bool isLocal, Delegate<> action);
    Routine SecondSpotlightRoutine(Ref<SceneObject> target, bool isLocal, Delegate<> action);
    Routine StopPinchanimation();
    void OnScaleCompleteUpTween();
    void OnScaleCompleteDownTween();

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

    std::weak_ptr<tarnwick::Context> _context;
    std::map<TutorialSteps, std::unique_ptr<OnboardingStepScript>> _scripts;
    std::shared_ptr<ICaseModel> _fetchedCaseModel;
    std::shared_ptr<ICutsceneModel> _cutSceneModel;
    StartConditionWait _startConditionWait;
    Delegate<> _onStartConditionReady;
    Delegate<> _onHandOverDialogHidden;

    int _arrowIndex = 0;
    int _spotlightIndex = 0;
    int _dialogIndex = 0;
    int _focusIndex = 0;
    /// What the running sub-step's spotlights and arrows show, on the tutorial's canvas.
    struct KeptArea {
        Rect area;
        Shown by = Shown::Spotlight;
    };
    std::vector<KeptArea> _keptClear;
    /// The configured place of the dialog shown last.
    Vec2 _dialogPosition;
    bool _dialogShown = false;
    RoutineHandle _arrowCoroutine;
    RoutineHandle _pinchRoutine;
    bool _pinchIn = false;

    struct SelectableState {
        Ref<Selectable> control;
        bool interactable = true;
    };
    struct ScrollState {
        Ref<ScrollRectBase> scroll;
        bool enabled = true;
    };
    std::vector<SelectableState> _buttons;
    std::vector<ScrollState> _scrolRect;
    std::vector<SelectableState> _toggles;
    Ref<TrackerView> _trackerView;
    bool _holdsTrackers = true;
    bool _isFinished = false;
};

}  // namespace tarnwick
