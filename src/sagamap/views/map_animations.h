#pragma once

#include <string>

#include "engine/event/event.h"
#include "engine/event/promise.h"
#include "engine/scene/component.h"

namespace tarnwick {

class TweenGroup;

/// Plays the states of its object's animator for the map's flows. A state that is missing is logged and counts as
/// ended, since a flow may be waiting for it.
class SagaMapAssetAnimationBase : public Component {
public:
    std::string IdleAnimationKey = "Idle";
    std::string OutroAnimationkey = "Outro";
    std::string ResetAnimationKey = "Reset";
    /// Carries the key of a state that has played to its end. A reset is not reported.
    Event<std::string> AnimationCompleted;

    void Describe(Fields& fields) override;

    /// Resolves at the state's end, and never if another request replaces it.
    Promise<> Play(const std::string& key);
    void PlayIdle() { PlayAndReport(IdleAnimationKey); }
    void PlayOutro() { PlayAndReport(OutroAnimationkey); }
    void Reset() { Play(ResetAnimationKey); }

protected:
    void PlayAndReport(const std::string& key);

private:
    void OnAnimationComplete();

    Promise<> _animationPromise;
};

/// The motion of the marker over a node.
class SagaMapCaseNodeIndicatorAnimationView : public SagaMapAssetAnimationBase {};

/// A decoration that comes to life when its neighbourhood unlocks. Its reset state is its unlocked look.
class SagaMapEnvironmentAssetAnimation : public SagaMapAssetAnimationBase {
public:
    std::string AnimationUnlockKey = "Unlock";
    std::string AnimationLockedKey = "Locked";

    void Describe(Fields& fields) override;

    void PlayUnlockAnimation() { PlayAndReport(AnimationUnlockKey); }
    void Lock() { Play(AnimationLockedKey); }
};

/// Plays one of a view's tween groups and calls `onComplete` at its end. If it cannot play, that is logged and
/// `onComplete` is called at once.
void PlayMapTween(const Component& view, const Ref<TweenGroup>& group, const Action& onComplete);

}  // namespace tarnwick
