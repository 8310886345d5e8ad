#pragma once

#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class Button;
class CanvasGroup;
class GameModel;
class GameTimer;
class IGameTimerService;
class IHintsModel;
class Image;
struct ActivateUserHintSignal;
struct AddHintSignal;
struct AnalyicsHintUsedSignal;
struct ConfirmPendingHintAdditionSignal;
struct ConfirmPendingHintRemovalSignal;
struct EndSignal;
struct PauseGameSignal;
struct PlayInactivityHintAnimationSignal;
struct PlayUserHintAnimationSignal;
struct ResumeGameSignal;
struct SceneReadyAnimationCompletedSignal;
struct StartInactivityHintsTimerSignal;
struct StopInactivityHintsTimerSignal;

/// The partner, the hints button and one bar for each hint.
class HintsView : public MediatedView {
public:
    Ref<Button> HintsButton;
    /// A tween group on a bar's object plays when the bar is spent.
    std::vector<Ref<Image>> HintBars;
    Ref<Image> characterImage;

    Signal<> HintsInitializedSignal;
    Signal<> HintsBarAddedSignal;
    Signal<> HintsBarRemovedSignal;

    void Describe(Fields& fields) override;
    /// Shows so many bars, empty.
    void ShowBars(int count) const;
    /// Fills them one after another.
    void FillBars() { StartRoutine(Fill()); }
    void RemoveBar();
    void RechargeBar(int seconds);

private:
    Routine Fill();
    Routine Recharge(Ref<Image> bar, int seconds);

    RoutineHandle _recharge;
};

/// Runs the hints button, the bars and the timer of the free hints for an idle player.
class HintsMediator : public Mediator {
public:
    bool InactivityHintsAllowed = true;

    void OnRegister() override;
    void OnResume();

private:
    void OnHintsInitialized();
    void OnButtonPressed();
    void OnHintRemoved();
    void OnInactivityElapsed();
    void RestartInactivityTimer();
    void OnPause();
    void OnEnd();

    InjectView<HintsView> _view{this};
    Inject<IHintsModel> _hintsModel{this};
    Inject<GameModel> _gameModel{this};
    Inject<IGameTimerService> _gameTimerService{this};
    Inject<SceneReadyAnimationCompletedSignal> _sceneReadyAnimationCompletedSignal{this};
    Inject<EndSignal> _endSignal{this};
    Inject<PauseGameSignal> _pauseGameSignal{this};
    Inject<ResumeGameSignal> _resumeGameSignal{this};
    Inject<ActivateUserHintSignal> _activateUserHintSignal{this};
    Inject<PlayUserHintAnimationSignal> _playUserHintAnimationSignal{this};
    Inject<PlayInactivityHintAnimationSignal> _playInactivityHintAnimationSignal{this};
    Inject<StartInactivityHintsTimerSignal> _startInactivityHintsTimerSignal{this};
    Inject<StopInactivityHintsTimerSignal> _stopInactivityHintsTimerSignal{this};
    Inject<AnalyicsHintUsedSignal> _analyicsHintUsedSignal{this};
    Inject<ConfirmPendingHintRemovalSignal> _confirmPendingHintRemovalSignal{this};
    Inject<AddHintSignal> _addHintSignal{this};
    Inject<ConfirmPendingHintAdditionSignal> _confirmPendingHintAdditionSignal{this};
    Ref<GameTimer> _inactivityTimer;
    /// Greys the button out until its bars are up, apart from what others ask of the button itself.
    Ref<CanvasGroup> _startUp;
    bool _isPaused = false;
    bool _stoppedInactivityTimer = false;
};

/// A filled image that can be withdrawn, for panels with bars of their own.
class HintBar : public Component {
public:
    bool IsValid() const { return _isValid; }
    /// Also shows or hides it.
    void SetIsValid(bool isValid);
    void SetFill(float amount) const;
    void AddToFill(float amount) const;

private:
    bool _isValid = false;
};

}  // namespace tarnwick
