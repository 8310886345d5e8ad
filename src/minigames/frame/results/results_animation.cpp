/*
 * Runs one results screen, from handing its elements their figures and words to reporting that it
 * is finished. Show fills the elements and starts the animator, whose events come back through
 * TriggerAnimation and play single elements; completions are counted, and the last one sends
 * AnimationsCompletedSignal. SkipAnimations is the other way out: it jumps to the end state and
 * sends the signal itself. A shared flag makes a skip do nothing once the screen has finished or
 * been skipped.
 */
#include "minigames/frame/results/results_animation.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/reflect/fields.h"
#include "engine/render/particle_emitter.h"
#include "localization/localization_manager_interfaces.h"
#include "minigames/frame/results/results_element.h"
#include "signals/analytics_signals.h"

namespace tarnwick {

namespace {

// The value must suit the element that shows it: GameResultsElementText reads an int, so the list
// of stars in a Stars payload would make its std::get throw.
GameResultsElementPayload PayloadFor(GameResultsAnimationEvent event, const IGameResultsModel& results,
                                     const IExtendedLocalizationManager& texts) {
    using enum GameResultsAnimationEvent;
    // A text that does not apply becomes empty, and GameResultsElementText hides its additional
    // text when that is empty.
    const auto text = [&](const char* key, bool applies = true) { return applies ? texts.GetString(key) : ""; };
    switch (event) {
        case Score:
            return {results.Score, text("ID_GAME_RESULTS_BONUSES_SCORE"),
                    text("ID_GAME_RESULTS_PERFECT_SCORE", results.IsPerfectScore)};
        case HintsBonus: return {results.HintsBonus, text("ID_GAME_RESULTS_BONUSES_HINTS")};
        case TimeBonus: return {results.TimeBonus, text("ID_GAME_RESULTS_BONUSES_TIME")};
        case FinalScore:
            return {results.FinalScore, text("ID_GAME_RESULTS_HEADER_FINALSCORE"),
                    text("ID_GAME_RESULTS_NEW_HIGHSCORE", results.IsHighScore)};
        case Stars:
            return {results.ResultsStars, text("ID_GAME_RESULTS_HEADER_STARS"), text("ID_GAME_RESULTS_STAR_NEW")};
        case Coins: return {.Value = results.Coins, .FormatString = "+{0}"};
        case Xp: return {.Value = results.Experience, .FormatString = "+{0}"};
        // The localized sentence itself is the format here: 300 missing points are put into the
        // first text, while 0 selects the one for all stars earned.
        case PointsToNextStar:
            return {.Value = results.PointsToNextStar,
                    .FormatString = text(results.PointsToNextStar > 0 ? "ID_GAME_RESULTS_POINTSTONEXTSTAR"
                                                                      : "ID_SCENESELECTOR_ALLSTARSEARNED")};
        case Start: break;
    }
    return {};
}

}  // namespace

void GameResultsVFXView::Describe(Fields& fields) {
    fields.Add("Event", Event);
}

void GameResultsVFXView::Play() const {
    SetActive(true);
    GetComponent<ParticleEmitter>()->Play();
}

void GameResultsVFXView::Stop() const {
    GetComponent<ParticleEmitter>()->Stop();
}

void GameResultsAnimationView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("Id", Id);
    fields.Add("Animator", _animator);
    fields.Add("ObjectsToDisableWhenSkipping", _objectsToDisableWhenSkipping);
    fields.Method("TriggerAnimation", this, &GameResultsAnimationView::TriggerAnimation);
}

void GameResultsAnimationView::Init() {
    MediatedView::Init();
    // Hidden elements are collected too; left out, they would get no payload and the completion
    // count would be reached without them.
    _elements = GetComponentsInChildren<GameResultsElementBase>(Inactive::Include);
    SetActive(false);
}

std::string GameResultsAnimationView::StateName() const {
    return fmt::format("Anim_Screen{0}", Id + 1);
}

void GameResultsAnimationView::Show(const IGameResultsModel& results) {
    // Filled before the animator starts, because its events play elements that read their payload.
    for (const auto& element : _elements) {
        element->SetPayload(PayloadFor(element->AnimationEvent, results, *LocalizationManager));
        if (element->AnimationEvent == GameResultsAnimationEvent::FinalScore) {
            _achievementScoreSignal->Dispatch(results.FinalScore);
        }
    }
    SetActive(true);
    _animator->Play(StateName(), 0);
}

void GameResultsAnimationView::TriggerAnimation(GameResultsAnimationEvent event) {
    // Finds just the first element with this event, so a second one sharing it would not be
    // played. An event without an element is ignored.
    const auto found = std::ranges::find_if(_elements, [&](const auto& each) { return each->AnimationEvent == event; });
    if (found == _elements.end()) {
        return;
    }
    GameResultsElementBase& element = **found;
    if (element.PauseAnimation) {
        _animator->SetEnabled(false);
    }
    // Connected before PlayAnimation, since a text element with no counting time completes inside
    // that call.
    element.AnimationCompletedSignal.AddOnce(this,
                                             [this, paused = element.PauseAnimation] { OnElementCompleted(paused); });
    element.PlayAnimation();
}

void GameResultsAnimationView::OnElementCompleted(bool resumesAnimator) {
    if (resumesAnimator) {
        _animator->SetEnabled(true);
    }
    // With four elements the fourth completion ends the screen. A skip in the element base sends
    // AnimationSkippedSignal instead, so it does not count here.
    if (++_completedElements == _elements.size()) {
        _animationsCompleted = true;
        AnimationsCompletedSignal.Dispatch();
    }
}

void GameResultsAnimationView::SkipAnimations() {
    if (std::exchange(_animationsCompleted, true)) {
        return;
    }
    // An element that pauses the animator may have left it disabled, so it is switched on again
    // for the jump to the end.
    _animator->SetEnabled(true);
    _animator->Play(StateName(), 1);
    for (const auto& element : _elements) {
        element->SkipAnimation();
    }
    for (const auto& object : _objectsToDisableWhenSkipping) {
        object->SetActive(false);
    }
    StartRoutine(CompleteAtEndOfFrame());
}

Routine GameResultsAnimationView::CompleteAtEndOfFrame() {
    co_await EndOfFrame();
    AnimationsCompletedSignal.Dispatch();
}

}  // namespace tarnwick
