/*
 * Presents the outcome of a forensic game and pays its reward. The view stays hidden until
 * ShowResultsSignal, then plays an animation whose RewardEnergy event sends the reward from the
 * HUD's position to its place in the panel. Its landing raises EnergyAnimationCompletedSignal, on
 * which the mediator collects the currency. Continue forces the landing if need be, so the reward
 * is paid before the player leaves.
 */
#include "minigames/frame/forensic/minigame_results_panel.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "localization/localization_manager_interfaces.h"
#include "minigames/frame/forensic/forensic_signals.h"
#include "minigames/frame/forensic/minigame_results_commands.h"
#include "minigames/frame/forensic/minigame_text_key.h"
#include "profile/currency_service_interface.h"
#include "signals/investigation_signals.h"
#include "ui_kit/audio/sound_event_names.h"

namespace tarnwick {

void MinigameResultsAnimatorEventsDispatcher::Describe(Fields& fields) {
    fields.Method("TriggerAnimation", this, &MinigameResultsAnimatorEventsDispatcher::TriggerAnimation);
}

void MinigameResultsView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("SubText", SubText);
    fields.Add("TimeText", TimeText);
    fields.Add("RewardValue", RewardValue);
    fields.Add("ContinueButton", ContinueButton);
    fields.Add("ResultsPanel", ResultsPanel);
    fields.Add("ClueImage", ClueImage);
    fields.Add("Reward", Reward);
    fields.Add("ShowAnimator", ShowAnimator);
    fields.Add("RewardScale", RewardScale);
    fields.Add("RewardScaleAnimationSeconds", RewardScaleAnimationSeconds);
    fields.Add("RewardScaleAnimationEase", RewardScaleAnimationEase);
    fields.Add("RewardAnimationSeconds", RewardAnimationSeconds);
    fields.Add("RewardMoveAnimationEase", RewardMoveAnimationEase);
}

void MinigameResultsView::Init() {
    MediatedView::Init();
    ResultsPanel->SetActive(false);
    SetActive(false);
    Reward->SetActive(false);
    // Taken before any flight, because OnAnimationEvent moves the reward away from this place.
    _rewardRestingPosition = Reward->transform.anchoredPosition;
    // The dispatcher must sit on the same object as the animator, as its pointer is used
    // unchecked.
    ShowAnimator->GetComponent<MinigameResultsAnimatorEventsDispatcher>()->AnimationEventTriggeredSignal.Add(
        this, &MinigameResultsView::OnAnimationEvent);
}

void MinigameResultsView::RefreshView() {
    if (const auto results = Data().As<MinigameResultsModel>()) {
        // Splits the duration into clock fields: 3725 seconds shows as 01:02:05, and fractions of
        // a second are dropped.
        const std::chrono::hh_mm_ss time(results->ElapsedTimeSpan);
        TimeText->SetText(
            fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count()));
        ClueImage->SetSprite(results->ResultSprite);
        RewardValue->SetText(std::to_string(results->EnergyObtained));
    }
}

void MinigameResultsView::Show() {
    // The results model is filled in place after the game, so values read when the data was set
    // may be out of date.
    RefreshView();
    SetActive(true);
    ResultsPanel->SetActive(true);
    ShowAnimator->SetEnabled(true);
    ShowAnimator->Play("Anim_MinigameResults_Show", 0);
}

void MinigameResultsView::OnAnimationEvent(MinigameResultsAnimationEvent event) {
    // The other events need no action here. One that arrives after Continue is ignored too, or the
    // reward would fly a second time.
    if (event != MinigameResultsAnimationEvent::RewardEnergy || _hasRewardLanded) {
        return;
    }
    // A world position, because the HUD's anchor lies in another scene and shares no parent with
    // the panel.
    Reward->transform.SetPosition(Data().As<MinigameResultsModel>()->EnergyWorldPosition);
    Reward->SetActive(true);
    // Growing and flying run one after the other, so with the default durations the reward lands
    // after one second.
    Tweens::Scale(Reward, RewardScale, RewardScaleAnimationSeconds)
        .WithEase(RewardScaleAnimationEase)
        .OnComplete({this, &MinigameResultsView::FlyRewardHome});
}

void MinigameResultsView::FlyRewardHome() {
    Tweens::MoveAnchored(Reward, _rewardRestingPosition, RewardAnimationSeconds)
        .WithEase(RewardMoveAnimationEase)
        .OnComplete({this, &MinigameResultsView::FinishRewardFlight});
}

void MinigameResultsView::FinishRewardFlight() {
    // Reached from the end of the flight and from Continue. The exchange lets only the first call
    // through, so the landing is signalled, and the reward paid, once.
    if (std::exchange(_hasRewardLanded, true)) {
        return;
    }
    // Stops a tween that is still running, which would otherwise go on changing the position or
    // scale set below.
    Tweens::Cancel(Reward);
    Reward->transform.anchoredPosition = _rewardRestingPosition;
    Reward->transform.scale = {1, 1};
    // The reward is still hidden if Continue comes before the RewardEnergy event.
    Reward->SetActive(true);
    EnergyAnimationCompletedSignal.Dispatch();
}

void MinigameResultsMediator::OnRegister() {
    _view->Init();
    _view->SetData(_results.Shared());
    _view->ContinueButton->OnClick.AddOnce(this, &MinigameResultsMediator::Continue);
    _view->EnergyAnimationCompletedSignal.AddOnce(this, &MinigameResultsMediator::GrantReward);
    _showResultsSignal->AddOnce(this, &MinigameResultsMediator::Show);
}

void MinigameResultsMediator::Show() {
    // Set here and not in OnRegister, as the mode is known only once the results are filled.
    _view->SubText->SetText(
        _localizationManager->GetString(MinigameTextKey(_results->MinigameModeType, "RESULTS_SUBHEADER")));
    _view->Show();
}

void MinigameResultsMediator::GrantReward() {
    Audio::Get().PlaySound(SoundEventNames::EnergyEarned);
    _currencyService->Collect(CurrencyType::Soft, _results->EnergyObtained, false);
}

void MinigameResultsMediator::Continue() {
    // Must come first: it triggers GrantReward if the flight has not ended, and does nothing if it
    // has.
    _view->FinishRewardFlight();
    _gameTimerService->DestroyAllTimers();
    _minigameResultsCompletedSignal->Dispatch();
    _goToMainMenuSignal->Dispatch();
}

}  // namespace tarnwick
