/*
 * Publishes the tray's feedback layers in the game object database while the tray is registered,
 * and plays its exit animation on request. HOGCollectPickupCommand finds the visual layer there by
 * key and moves a collected item onto it for its flight to the tray.
 */
#include "minigames/frame/tray/game_tray.h"

#include "core/tween/tween_group.h"
#include "engine/animation/animator_controller.h"
#include "frame/views/screen_targets.h"
#include "minigames/frame/game_object_database.h"
#include "minigames/frame/play_signals.h"

namespace tarnwick {

void GameTrayView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("ScoringFeedbackContainer", ScoringFeedbackContainer);
    fields.Add("VisualFeedbackContainer", VisualFeedbackContainer);
    fields.Add("PickupItemAnimatorController", PickupItemAnimatorController);
}

void GameTrayMediator::OnRegister() {
    ScreenTargets::Current().Register("Hud.Tray", _view->Object());
    _hideGameTraySignal->Add(this, &GameTrayMediator::Hide);
    _gameObjectDatabase->Register(GameObjectKeys::ScoringFeedbackContainer, _view->ScoringFeedbackContainer);
    _gameObjectDatabase->Register(GameObjectKeys::VisualFeedbackContainer, _view->VisualFeedbackContainer);
}

// Takes back both keys from OnRegister, so that nobody looks up layers of a tray that has been
// removed.
void GameTrayMediator::OnRemove() {
    _gameObjectDatabase->Unregister(GameObjectKeys::ScoringFeedbackContainer);
    _gameObjectDatabase->Unregister(GameObjectKeys::VisualFeedbackContainer);
}

void GameTrayMediator::Hide() {
    // The exit animation is optional. Without one the tray stays where it is.
    if (_view->outTween) {
        _view->outTween->PlayGroup();
    }
}

}  // namespace tarnwick
