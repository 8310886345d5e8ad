/*
 * Plays animator states and tween groups so that callers learn of the end in every case but
 * replacement: a missing state rejects its promise, and a tween group that cannot play completes
 * at once.
 */
#include "sagamap/views/map_animations.h"

#include "core/tween/tween_group.h"
#include "engine/animation/animator.h"
#include "engine/log.h"
#include "engine/reflect/fields.h"

namespace tarnwick {

void SagaMapAssetAnimationBase::Describe(Fields& fields) {
    fields.Add("IdleAnimationKey", IdleAnimationKey);
    fields.Add("OutroAnimationkey", OutroAnimationkey);
    fields.Add("ResetAnimationKey", ResetAnimationKey);
}

Promise<> SagaMapAssetAnimationBase::Play(const std::string& key) {
    const auto animator = GetComponent<Animator>();
    if (!animator || !animator->HasState(key)) {
        const std::string reason = "Invalid animation key: " + key;
        Log::Warning("{}: {}", Node().Path(), reason);
        return Promise<>::Rejected(std::invalid_argument(reason));
    }
    // An earlier promise is dropped here unresolved, so its listeners hear nothing more.
    _animationPromise = Promise<>();
    animator->Exited.Add(this, &SagaMapAssetAnimationBase::OnAnimationComplete);
    animator->Play(key, 0);
    return _animationPromise;
}

void SagaMapAssetAnimationBase::PlayAndReport(const std::string& key) {
    // Finally also covers a rejection, so an invalid key is reported like a finished one.
    Play(key).Finally(this, [this, key] { AnimationCompleted.Dispatch(key); });
}

void SagaMapAssetAnimationBase::OnAnimationComplete() {
    // The fresh promise is in place before the old one resolves, so a listener that calls Play at
    // once does not have its new promise overwritten.
    std::exchange(_animationPromise, Promise<>()).Resolve();
}

void SagaMapEnvironmentAssetAnimation::Describe(Fields& fields) {
    SagaMapAssetAnimationBase::Describe(fields);
    fields.Add("AnimationUnlockKey", AnimationUnlockKey);
    fields.Add("AnimationLockedKey", AnimationLockedKey);
}

void PlayMapTween(const Component& view, const Ref<TweenGroup>& group, const Action& onComplete) {
    if (!group || !group->Node().IsActiveInHierarchy()) {
        Log::Warning("{}: a tween group is missing or inactive", view.Node().Path());
        onComplete();
        return;
    }
    // Added before the group starts, and for one run only, so that later plays do not repeat this
    // callback.
    group->OnTweenComplete.AddOnce(onComplete);
    group->PlayGroup();
}

}  // namespace tarnwick
