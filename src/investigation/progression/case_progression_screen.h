/*
 * Declares a full-screen report of chapter progress, split into a view and the mediator that
 * drives it. The view holds references to its scene objects and the fill time. The mediator is
 * wired to three pairs of signals, for preparing, showing and hiding, and each request has its own
 * completed signal. Preparing carries the case model, while showing carries a payload with the new
 * progress and the currencies earned.
 */
#pragma once

#include "di/mediator.h"
#include "frame/views/mediated_view.h"
#include "investigation/progression/case_progression_signals.h"

namespace tarnwick {

class Button;
class IBackButtonPressedService;
class ICurrencyService;
class Slider;
class Text;

/// The full-screen report, after a cutscene, of how far the chapter has come.
class CaseProgressionView : public MediatedView {
public:
    /// The seconds that the bar takes to fill.
    float delay = 1;
    Ref<SceneObject> Content;
    Ref<SceneObject> CaseProgressionBar;
    Ref<SceneObject> Reward;
    Ref<SceneObject> NewInvestigation;
    Ref<Slider> ProgressBarSlider;
    Ref<Button> ContinueButton;
    Ref<Text> CaseNumberText;
    Ref<Text> CaseTitleText;
    Ref<Text> ProgressionText;
    Ref<Text> CurrencyText;
    Ref<Text> LevelText;
    Ref<Text> ChapterTitleText;
    Ref<Text> BarChapterTitleText;
    Ref<Text> NewInvestigationText;
    Ref<TweenGroup> TweenGroupButton;

    void Describe(Fields& fields) override;
    void SetProgress(float progress);
};

/// Fills the bar, grants the rewards and then lets the player continue.
class CaseProgressionMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void OnPrepareCaseProgresssion(const std::shared_ptr<ICaseModel>& caseModel);
    void InitText(const ICaseModel& caseModel);
    void OnShowCaseProgression(const CaseProgressionPayload& payload);
    // Takes the same map type as the payload's `CurrenciesEarned`.
    void GrantRewards(const CurrencyMap& rewards);
    Routine FillBarAndOfferContinue(float target);
    void Continue();
    void Hide();

    InjectView<CaseProgressionView> _view{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<ICurrencyService> _currencyService{this};
    Inject<IBackButtonPressedService> _backButtonPressedService{this};
    Inject<PrepareCaseProgressionSignal> _prepareSignal{this};
    Inject<PrepareCaseProgressionCompletedSignal> _prepareCompletedSignal{this};
    Inject<ShowCaseProgressionSignal> _showSignal{this};
    Inject<ShowCaseProgressionCompletedSignal> _showCompletedSignal{this};
    Inject<HideCaseProgressionSignal> _hideSignal{this};
    Inject<HideCaseProgressionCompletedSignal> _hideCompletedSignal{this};
    // Held as a member, so the handle outlives the call that stores it and stays within reach of
    // the other methods.
    RoutineHandle _sliderAnimation;
};

}  // namespace tarnwick
