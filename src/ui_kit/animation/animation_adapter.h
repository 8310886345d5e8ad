#pragma once

#include <string>

#include "di/signal.h"
#include "engine/event/promise.h"

namespace tarnwick {

/// Plays a view's animations by name, one at a time, whatever they are made of. A request while it is animating, or
/// with an unknown key, is refused.
class IAnimationAdapter {
public:
    virtual ~IAnimationAdapter() = default;

    virtual bool IsAnimating() const = 0;
    virtual Signal<>& AnimationCompleted() = 0;
    /// Resolves when the animation has ended.
    virtual Promise<> Play(const std::string& key) = 0;
    /// Shows the animation's end at once.
    virtual Promise<> Apply(const std::string& key) = 0;
    /// Brings the running animation to its end. With `clearAnimationKey`, an animator's promise never settles.
    virtual void ForceEnd(bool clearAnimationKey) = 0;
};

}  // namespace tarnwick
