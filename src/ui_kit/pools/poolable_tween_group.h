#pragma once

#include "ui_kit/pools/object_pool.h"

namespace tarnwick {

class LoopTweenGroup;
class TweenGroup;

/// Makes a template that is moved by a tween group, looping or not, fit for a pool.
class PoolableTweenGroup : public Component, public IPoolable {
public:
    void Reset() override;

private:
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override { StopLooping(); }
    void StopLooping();

    Ref<TweenGroup> _tweenGroup;
    Ref<LoopTweenGroup> _loopTweenGroup;
};

}  // namespace tarnwick
