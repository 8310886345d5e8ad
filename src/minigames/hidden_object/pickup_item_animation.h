#pragma once

#include <string>

#include "di/signal.h"
#include "engine/animation/spline.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Animator;
class AnimatorController;

/// The way of something that flies across the scene, slightly bowed. In world space.
inline Spline FlightPath(Vec2 from, Vec2 to) {
    return Spline({{0, 0}, from, to, {1, 0}});
}

/// Lends a pickup an animator for one of the tray's item animations, and leaves with it when that has ended.
class PickupItemAnimation : public Component {
public:
    Signal<> AnimationCompletedSignal;

    /// Plays a state on the object, in place of any other. Empty while there is no tray to provide the states.
    static Ref<PickupItemAnimation> Play(SceneObject& pickup, const std::string& playKey);
    /// Goes back to the resting pose, and completes a moment later.
    void Stop();

private:
    void OnCreated() override;
    void OnAnimationComplete();

    Ref<Animator> _animator;
};

}  // namespace tarnwick
