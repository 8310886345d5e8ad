#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "ui_kit/animation/animation_adapter.h"

namespace tarnwick {

class Animator;
class TweenGroup;

/// Plays the states of an `Animator`. `Play` and `Apply` both resolve at the end of the frame in which the state exits.
class AnimatorControllerAnimationAdapter : public Component, public IAnimationAdapter {
public:
    /// A refused request fails its promise; otherwise that stays pending for good.
    bool AutoLogErrors = true;
    /// Switches the animator off whenever an animation ends.
    bool AutoDisableAnimator = false;

    void Describe(Fields& fields) override;

    bool IsAnimating() const override { return !_currentAnimationKey.empty(); }
    Signal<>& AnimationCompleted() override { return _animationCompleted; }
    Promise<> Play(const std::string& key) override;
    Promise<> Apply(const std::string& key) override;
    void ForceEnd(bool clearAnimationKey) override;

    /// By default the one on the adapter's own object.
    virtual Ref<Animator> GetAnimator() const;

private:
    Promise<> Start(const std::string& key, bool atEnd);
    Error GetExceptionForRequest(const std::string& key) const;
    void OnAnimationComplete();
    Routine AnimationComplete();

    Signal<> _animationCompleted;
    Promise<> _animationPromise;
    std::string _currentAnimationKey;
    RoutineHandle _completion;
};

/// Plays the `TweenGroup`s of its own object by their `Name`. `Apply` resolves within the call.
class TweenGroupAnimationAdapter : public Component, public IAnimationAdapter {
public:
    bool IsAnimating() const override { return static_cast<bool>(_currentTween); }
    Signal<>& AnimationCompleted() override { return _animationCompleted; }
    Promise<> Play(const std::string& key) override;
    Promise<> Apply(const std::string& key) override;
    void ForceEnd(bool clearAnimationKey) override;

private:
    Ref<TweenGroup> FindGroup(const std::string& key) const;
    Error GetExceptionForRequest(const std::string& key) const;
    void OnTweenComplete();

    Signal<> _animationCompleted;
    Promise<> _animationPromise;
    Ref<TweenGroup> _currentTween;
};

}  // namespace tarnwick
