/*
 * Starts a pooled effect's loop when it is enabled, and on `Reset` stops, detaches and deactivates
 * it.
 */
#include "ui_kit/pools/poolable_tween_group.h"

#include "core/tween/tween_group.h"
#include "ui_kit/animation/tween_behaviours.h"

namespace tarnwick {

void PoolableTweenGroup::OnStart() {
    _tweenGroup = GetComponentInChildren<TweenGroup>();
    _loopTweenGroup = GetComponentInChildren<LoopTweenGroup>();
}

void PoolableTweenGroup::OnEnabled() {
    if (_loopTweenGroup) {
        _loopTweenGroup->StartLooping();
    }
}

void PoolableTweenGroup::StopLooping() {
    if (_loopTweenGroup) {
        _loopTweenGroup->StopLooping();
    }
}

void PoolableTweenGroup::Reset() {
    StopLooping();
    if (_tweenGroup) {
        // Cleared before the cancel, so that the last borrower's handlers neither hear it nor stay
        // for the next one.
        _tweenGroup->OnTweenComplete.Clear();
        _tweenGroup->CancelAll(false);
    }
    // Detached, so that it is not destroyed with its last container.
    Node().SetParent({}, Keep::LocalPlacement);
    GetTransform().SetPosition({});
    SetActive(false);
}

}  // namespace tarnwick
