/*
 * Answers taps with pooled marks. The base Execute takes a mark from the pool, places it in the
 * subclass's container at the last touch, and then lets the subclass choose what it displays; the
 * score model supplies the points and the combo's level.
 */
#include "minigames/frame/feedback/feedback_commands.h"

#include "engine/render/camera.h"
#include "minigames/frame/feedback/input_feedback.h"
#include "minigames/frame/game_object_database.h"
#include "minigames/frame/score/score_model.h"
#include "ui_kit/input/touch_dispatcher_interface.h"
#include "ui_kit/pools/object_pool.h"

namespace tarnwick {

void ShowInputFeedbackAbstractCommand::Execute() {
    const auto instance = _objectPool->GetPooledObject(PoolType::GameSceneInputFeedback);
    // With no mark to be had, the tap goes unmarked and play goes on.
    if (!instance) {
        return;
    }
    const auto mark = instance->GetComponent<GameSceneInputFeedbackView>();
    if (!mark) {
        throw std::runtime_error("Missing GameSceneInputFeedback Component");
    }
    PlaceEffect(*instance, _gameObjectDatabase->GetObject(ContainerKey()),
                ScreenToWorld(_touchDispatcher->LastTouchPosition, Camera::Main()));
    SetInputFeedbackState(*mark);
}

const char* ShowInputFeedbackAbstractCommand::ContainerKey() const {
    return GameObjectKeys::ScoringFeedbackContainer;
}

const char* ShowInvalidTouchFeedbackCommand::ContainerKey() const {
    return GameObjectKeys::VisualFeedbackContainer;
}

void ShowInvalidTouchFeedbackCommand::SetInputFeedbackState(GameSceneInputFeedbackView& mark) {
    // PlaceEffect has already run, so the sibling order set here stands.
    mark.Node().SetAsLastSibling();
    mark.DisplayInvalidTouch();
}

void ShowScoreFeedbackCommand::SetInputFeedbackState(GameSceneInputFeedbackView& mark) {
    // DisplayScore uses the multiplier only to pick the font size.
    mark.DisplayScore(_scoreModel->GetPointsForCurrentMultiplier(), _scoreModel->ScoreMultiplier);
}

void ShowScoreMultiplierFeedbackCommand::Execute() {
    // Level 1 has no sprite: counted from 2 it would give index -1, which wraps and ends up at the
    // last sprite.
    if (_scoreModel->ScoreMultiplier > 1) {
        ShowInputFeedbackAbstractCommand::Execute();
    }
}

void ShowScoreMultiplierFeedbackCommand::SetInputFeedbackState(GameSceneInputFeedbackView& mark) {
    mark.Node().SetAsFirstSibling();
    mark.DisplayMultiplier(_scoreModel->ScoreMultiplier);
}

std::string PlayMultiplierFeedbackSoundCommand::SoundName() const {
    return SoundEventNames::GetMultiplierSoundEventName(_scoreModel->ScoreMultiplier);
}

}  // namespace tarnwick
