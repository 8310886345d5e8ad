/*
 * Runs an animator state on a pickup through a temporary component. Play attaches or reuses it,
 * and the animator's exit removes both and reports completion.
 */
#include "minigames/hidden_object/pickup_item_animation.h"

#include "core/scene/authored_search.h"
#include "core/scene/scene_object_extensions.h"
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "minigames/frame/tray/game_tray.h"

namespace tarnwick {

Ref<PickupItemAnimation> PickupItemAnimation::Play(SceneObject& pickup, const std::string& playKey) {
    const auto tray = FindAuthoredComponent<GameTrayView>("PickupItemAnimation");
    if (!tray) {
        return nullptr;
    }
    // A running animation is reused, so listeners already added to its signal stay. For a new one,
    // OnCreated provides the _animator used below.
    const auto animation = GetOrAddComponent<PickupItemAnimation>(pickup);
    animation->_animator->SetController(tray->PickupItemAnimatorController);
    animation->_animator->Play(playKey);
    return animation;
}

void PickupItemAnimation::Stop() {
    _animator->Play("Anim_Reset");
}

void PickupItemAnimation::OnCreated() {
    _animator = GetOrAddComponent<Animator>(Node());
    // Once is enough, because the component is destroyed on that exit.
    _animator->Exited.AddOnce(this, &PickupItemAnimation::OnAnimationComplete);
}

void PickupItemAnimation::OnAnimationComplete() {
    // Gone first, so that a listener can start the next animation on the same pickup.
    _animator->DestroyImmediately();
    DestroyImmediately();
    AnimationCompletedSignal.Dispatch();
}

}  // namespace tarnwick
