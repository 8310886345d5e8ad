/*
 * Plays one named animation at a time, through either an animator's states or tween groups, and
 * reports the end of a play by a promise and then a signal. Each request is checked first; a null
 * Error lets it go ahead. The current key or tween marks the adapter as busy and is cleared before
 * the promise resolves. The animator variant finishes in a routine at the end of the frame, the
 * tween variant straight from the group's completion.
 */
#include "ui_kit/animation/animation_adapters.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/tween/tween_group.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/reflect/fields.h"

namespace tarnwick {

namespace {

Error InvalidKeyError(const std::string& key) {
    return std::make_exception_ptr(std::invalid_argument("Invalid animation key: " + key));
}

void JumpToEnd(TweenGroup& group) {
    group.CancelAll(false);
    group.EndTween();
}

}  // namespace

void AnimatorControllerAnimationAdapter::Describe(Fields& fields) {
    fields.Add("AutoLogErrors", AutoLogErrors);
    fields.Add("AutoDisableAnimator", AutoDisableAnimator);
}

Promise<> AnimatorControllerAnimationAdapter::Play(const std::string& key) {
    return Start(key, false);
}

Promise<> AnimatorControllerAnimationAdapter::Apply(const std::string& key) {
    return Start(key, true);
}

void AnimatorControllerAnimationAdapter::ForceEnd(bool clearAnimationKey) {
    // The skip comes first, so a completion routine that it starts is stopped below when the key
    // is cleared. Without clearAnimationKey that routine goes on to resolve the promise.
    GetAnimator()->SkipToEnd();
    if (clearAnimationKey) {
        _currentAnimationKey.clear();
        _completion.Stop();
    }
}

Ref<Animator> AnimatorControllerAnimationAdapter::GetAnimator() const {
    return GetComponent<Animator>();
}

Promise<> AnimatorControllerAnimationAdapter::Start(const std::string& key, bool atEnd) {
    if (const Error refusal = GetExceptionForRequest(key)) {
        return AutoLogErrors ? Promise<>::Rejected(refusal) : Promise<>();
    }
    _currentAnimationKey = key;
    _animationPromise = Promise<>();
    Animator& animator = *GetAnimator();
    animator.SetEnabled(true);
    animator.Exited.Add(this, &AnimatorControllerAnimationAdapter::OnAnimationComplete);
    // Apply enters the state at its end and updates the animator at once rather than waiting for
    // its next regular update.
    if (atEnd) {
        animator.Play(key, 1);
        animator.Update(Engine::Time().delta);
    } else {
        animator.Play(key);
    }
    return _animationPromise;
}

Error AnimatorControllerAnimationAdapter::GetExceptionForRequest(const std::string& key) const {
    if (IsAnimating()) {
        return MakeError(fmt::format("Trying to launch an animation while another animation ({0}) is already playing.",
                                     _currentAnimationKey));
    }
    return GetAnimator()->HasState(key) ? nullptr : InvalidKeyError(key);
}

void AnimatorControllerAnimationAdapter::OnAnimationComplete() {
    // Several exits before the end of the frame start a single routine, and exits with no key set
    // are ignored, such as those after a ForceEnd that cleared it.
    if (IsAnimating() && !_completion.IsRunning()) {
        _completion = StartRoutine(AnimationComplete());
    }
}

Routine AnimatorControllerAnimationAdapter::AnimationComplete() {
    co_await EndOfFrame();
    // The promise's handlers may start the next animation.
    _completion = {};
    _currentAnimationKey.clear();
    if (AutoDisableAnimator) {
        GetAnimator()->SetEnabled(false);
    }
    // The member gets a fresh promise before the old one resolves, so a Play from a handler is not
    // overwritten. When the signal goes out, that next animation may already be running.
    std::exchange(_animationPromise, Promise<>()).Resolve();
    _animationCompleted.Dispatch();
}

Promise<> TweenGroupAnimationAdapter::Play(const std::string& key) {
    if (const Error refusal = GetExceptionForRequest(key)) {
        return Promise<>::Rejected(refusal);
    }
    // An empty group completes within the call.
    Promise<> promise;
    _animationPromise = promise;
    _currentTween = FindGroup(key);
    _currentTween->OnTweenComplete.AddOnce(this, &TweenGroupAnimationAdapter::OnTweenComplete);
    _currentTween->PlayGroup();
    // The caller gets the local promise, since the member has already been replaced if PlayGroup
    // completed at once.
    return promise;
}

Promise<> TweenGroupAnimationAdapter::Apply(const std::string& key) {
    if (const Error refusal = GetExceptionForRequest(key)) {
        return Promise<>::Rejected(refusal);
    }
    // Neither _currentTween nor the completion listener is set here, so AnimationCompleted stays
    // silent.
    JumpToEnd(*FindGroup(key));
    return Promise<>::Resolved();
}

void TweenGroupAnimationAdapter::ForceEnd(bool /*clearAnimationKey*/) {
    if (_currentTween) {
        JumpToEnd(*_currentTween);
    }
}

Ref<TweenGroup> TweenGroupAnimationAdapter::FindGroup(const std::string& key) const {
    const auto groups = Node().GetComponents<TweenGroup>();
    // With two groups of the same Name, the first one found plays.
    const auto found = std::ranges::find(groups, key, &TweenGroup::Name);
    return found == groups.end() ? nullptr : *found;
}

Error TweenGroupAnimationAdapter::GetExceptionForRequest(const std::string& key) const {
    if (IsAnimating()) {
        return MakeError("Trying to launch an animation while another animation is already playing.");
    }
    return FindGroup(key) ? nullptr : InvalidKeyError(key);
}

void TweenGroupAnimationAdapter::OnTweenComplete() {
    _currentTween = {};
    std::exchange(_animationPromise, Promise<>()).Resolve();
    _animationCompleted.Dispatch();
}

}  // namespace tarnwick
