#pragma once

#include "di/mediator.h"
#include "engine/animation/ease.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class Animator;
class Button;
class ICurrencyService;
class IGameTimerService;
class Image;
class Text;
struct GoToMainMenuSignal;
struct MinigameResultsCompletedSignal;
struct MinigameResultsModel;
struct ShowResultsSignal;

enum class MinigameResultsAnimationEvent { Time, RewardEnergy, Complete };
TARNWICK_ENUM(MinigameResultsAnimationEvent, Time, RewardEnergy, Complete);

/// Passes on the moments of the animation beside it.
class MinigameResultsAnimatorEventsDispatcher : public Component {
public:
    Signal<MinigameResultsAnimationEvent> AnimationEventTriggeredSignal;

    void Describe(Fields& fields) override;
    void TriggerAnimation(MinigameResultsAnimationEvent event) { AnimationEventTriggeredSignal.Dispatch(event); }
};

/// The solved clue, the time taken and the reward, which flies in from the HUD. Its data is the results model.
class MinigameResultsView : public MediatedView {
public:
    Ref<Text> SubText;
    Ref<Text> TimeText;
    Ref<Text> RewardValue;
    Ref<Button> ContinueButton;
    Ref<SceneObject> ResultsPanel;
    Ref<Image> ClueImage;
    Ref<SceneObject> Reward;
    Ref<Animator> ShowAnimator;
    Vec2 RewardScale{1.5F, 1.5F};
    float RewardScaleAnimationSeconds = 0.5F;
    EaseType RewardScaleAnimationEase = EaseType::easeOutExpo;
    float RewardAnimationSeconds = 0.5F;
    EaseType RewardMoveAnimationEase = EaseType::linear;
    Signal<> EnergyAnimationCompletedSignal;

    void Describe(Fields& fields) override;
    void Init() override;
    void RefreshView() override;
    void Show();
    /// Puts the reward in its place now, unless it has landed already.
    void FinishRewardFlight();

private:
    void OnAnimationEvent(MinigameResultsAnimationEvent event);
    void FlyRewardHome();

    /// Anchored, so that it holds while the panel moves.
    Vec2 _rewardRestingPosition;
    bool _hasRewardLanded = false;
};

/// Shows the results, grants the reward and returns to the case.
class MinigameResultsMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void Show();
    void GrantReward();
    void Continue();

    InjectView<MinigameResultsView> _view{this};
    Inject<ShowResultsSignal> _showResultsSignal{this};
    Inject<MinigameResultsModel> _results{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<IGameTimerService> _gameTimerService{this};
    Inject<MinigameResultsCompletedSignal> _minigameResultsCompletedSignal{this};
    Inject<GoToMainMenuSignal> _goToMainMenuSignal{this};
    Inject<ICurrencyService> _currencyService{this};
};

}  // namespace tarnwick
