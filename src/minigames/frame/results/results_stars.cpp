/*
 * Plays the stars of the results and brings the economy bar's star count along with them. The
 * element fills its stars in a routine and signals each start, from which the mediator runs the
 * trails. When the filling is done, the mediator flies the gained stars one by one and only then
 * completes the element. A skip stops both routines and shows the end at once.
 */
#include "minigames/frame/results/results_stars.h"

#include "case/model/case_model_interface.h"
#include "engine/animation/tweens.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "minigames/frame/results/results_trails.h"
#include "signals/economy_signals.h"
#include "ui_kit/audio/sound_event_names.h"

namespace tarnwick {

namespace {

// Starting and stopping a trail must use the same id, so both build it here; index 0 gives
// "GameResultsAnim_Stars0".
std::string TrailIdOf(std::size_t starIndex) {
    return fmt::format("GameResultsAnim_Stars{}", starIndex);
}

}  // namespace

void GameResultsElementStars::Describe(Fields& fields) {
    GameResultsElementBase::Describe(fields);
    fields.Add("Stars", Stars);
    fields.Add("StarFillTimeInSeconds", _starFillTimeInSeconds);
    fields.Add("StarGainIntroScale", StarGainIntroScale);
    fields.Add("StarGainIntroScaleDuration", StarGainIntroScaleDuration);
    fields.Add("ParticlesCount", ParticlesCount);
    fields.Add("PointsToNextStarArrows", _pointsToNextStarArrows);
}

const ResultsStarVO& GameResultsElementStars::ProgressOf(std::size_t index) const {
    // Throws as well if the payload holds a number instead of stars.
    return std::get<std::vector<ResultsStarVO>>(_payload.Value).at(index);
}

void GameResultsElementStars::SetPayload(GameResultsElementPayload payload) {
    GameResultsElementBase::SetPayload(std::move(payload));
    bool areEarlierStarsFull = true;
    for (std::size_t index = 0; index < Stars.size(); ++index) {
        // Judged by the total after the game, although the star is first shown with the fill from
        // before it.
        const bool endsFull = ProgressOf(index).PointsToEarnStar() == 0;
        Stars[index]->SetFill(ProgressOf(index).CurrentFill());
        // At most one arrow shows, at the first star that does not end full: for full, half and
        // empty it is the second.
        _pointsToNextStarArrows.at(index)->SetActive(areEarlierStarsFull && !endsFull);
        areEarlierStarsFull = areEarlierStarsFull && endsFull;
    }
}

void GameResultsElementStars::PlayAnimation() {
    GameResultsElementBase::PlayAnimation();
    _filling = StartRoutine(FillStars());
}

Routine GameResultsElementStars::FillStars() {
    // The whole prefill pass runs over all stars before the fill pass begins. Each star is
    // awaited, so they move one after another, and stars that gained nothing are passed over.
    for (const Pass pass : {Pass::Prefill, Pass::Fill}) {
        for (std::size_t index = 0; index < Stars.size(); ++index) {
            if (ProgressOf(index).PendingPoints > 0) {
                StarFillAnimationStarted.Dispatch(pass, index);
                co_await Stars[index]->AnimateFill(pass, ProgressOf(index).TotalFill(), _starFillTimeInSeconds);
            }
        }
    }
    ShowFinalState();
    // This does not complete the element; the mediator does so after the flights.
    StarFillAnimationsCompletedSignal.Dispatch();
}

void GameResultsElementStars::ShowFinalState() {
    // At a skip the filling may be halfway. If it ran on, it would animate over the final fills
    // and then set off the flights.
    _filling.Stop();
    for (std::size_t index = 0; index < Stars.size(); ++index) {
        Stars[index]->SetFill(ProgressOf(index).TotalFill());
        Stars[index]->SetText(ProgressOf(index).TotalFill(), _payload.AdditionalText);
    }
}

void GameResultsElementStarMediator::OnRegister() {
    _view->StarFillAnimationStarted.Add(this, &GameResultsElementStarMediator::OnStarFillStarted);
    _view->StarFillAnimationsCompletedSignal.Add(this, [this] { StartRoutine(GainStars()); });
    _view->AnimationSkippedSignal.Add(this, &GameResultsElementStarMediator::OnSkipped);
    _setEconomyBarVisibleSignal->Add(this, [this](bool visible) {
        if (visible) {
            ShowStarCount();
        }
    });
}

void GameResultsElementStarMediator::OnStarFillStarted(GameResultsElementStars::Pass pass, std::size_t index) {
    if (index > 0) {
        // The trail to the previous star ends when this one starts to fill.
        _stopResultsTrailParticleAnimationSignal->Dispatch(TrailIdOf(index - 1));
    }
    // Trails start in the first pass only, so a star does not get a second one when the fill pass
    // reaches it.
    if (pass == GameResultsElementStars::Pass::Prefill) {
        _triggerResultsTrailParticleAnimationSignal->Dispatch(
            {TrailIdOf(index), GameResultsAnimationEvent::Stars, _view->Stars[index]->GetTransform().Position()});
    }
}

Routine GameResultsElementStarMediator::GainStars() {
    for (std::size_t index = 0; index < _view->Stars.size(); ++index) {
        // Stars that were full before the game, or that are still short of points, do not fly.
        if (!_view->ProgressOf(index).StarGained()) {
            continue;
        }
        const Ref<SceneObject> star = _view->Stars[index]->FullFillImage->Object();
        const TweenHandle swelling = Tweens::Scale(star, _view->StarGainIntroScale, _view->StarGainIntroScaleDuration)
                                         .WithEase(EaseType::easeOutExpo);
        co_await Until([swelling] { return !swelling.IsRunning(); });
        // The swelling ends at the larger scale, so the star is set back before it flies.
        star->transform.scale = {1, 1};
        Fly(_view->ParticlesCount, CurrencyType::Stars, star->transform.Position(), SoundEventNames::StarEarned);
        co_await Until([this] { return !IsFlying(); });
        // Counted only after the landing, so that the bar's number rises as the star arrives.
        ++_starsLanded;
        ShowStarCount();
    }
    // Reached even if no star was gained, since the screen's animation may be waiting for this
    // element.
    _view->DispatchAnimationCompleted();
}

void GameResultsElementStarMediator::OnSkipped() {
    // The routines must stop before the flight is cancelled. A waiting GainStars would take the
    // cancelled flight for a landing and send off the next star.
    StopAllRoutines();
    CancelFlight();
    for (std::size_t index = 0; index < _view->Stars.size(); ++index) {
        _stopResultsTrailParticleAnimationSignal->Dispatch(TrailIdOf(index));
        const Ref<SceneObject> star = _view->Stars[index]->FullFillImage->Object();
        // The tween is cancelled first, as it would otherwise overwrite the scale set below.
        Tweens::Cancel(star);
        star->transform.scale = {1, 1};
    }
    // All gained stars count as landed now, so the bar shows the full balance.
    _starsLanded = _gameResultsModel->StarsObtained;
    ShowStarCount();
}

void GameResultsElementStarMediator::ShowStarCount() {
    // The balance already includes the gained stars. With 12 accumulated and 2 obtained, the bar
    // shows 10, then 11 after the first landing and 12 after the second.
    const int starsOnTheirWay = _gameResultsModel->StarsObtained - _starsLanded;
    _setEconomyBarCurrencyResultsValue->Dispatch(CurrencyType::Stars, _caseModel->StarsAccumulated - starsOnTheirWay);
}

}  // namespace tarnwick
