/*
 * Prepares the opening zoom when the view starts, and plays it once when the scene-ready signal
 * arrives.
 */
#include "minigames/hidden_object/hidden_object_view.h"

#include "core/tween/tween_group.h"
#include "minigames/frame/play_signals.h"

namespace tarnwick {

void BaseHiddenObjectView::OnStart() {
    MediatedView::OnStart();
    const auto zoom = std::make_shared<TweenData>();
    zoom->propertyType = PropertyType::localScale;
    zoom->duration = 1.5F;
    zoom->FromVector3 = {2, 2, 2};
    zoom->ToVector3 = {1, 1, 1};
    // Set right away, so that the room is already at double size while the tween waits to be
    // played.
    GetTransform().scale = zoom->FromVector3.XY();
    inTween = Node().AddComponent<TweenGroup>();
    inTween->Add(zoom);
}

void BaseHiddenObjectMediator::OnRegister() {
    _startSceneReadyAnimationSignal->AddOnce(this, &BaseHiddenObjectMediator::OnStartSceneReadyAnimation);
}

void HiddenObjectClassicMediator::OnStartSceneReadyAnimation() {
    // The tween is empty until OnStart has run.
    if (_view->inTween) {
        _view->inTween->PlayGroup();
    }
}

}  // namespace tarnwick
