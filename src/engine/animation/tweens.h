#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/animation/curve.h"
#include "engine/animation/spline.h"
#include "engine/math/color.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

struct RunningTween;

/// Names a started tween and adjusts it. Dropping the handle does not stop the tween, and once the tween is over
/// every call does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<RunningTween> tween) : _tween(std::move(tween)) {}

    TweenHandle WithEase(EaseType ease) const;
    /// Maps progress to the fraction of the way, in place of any ease.
    TweenHandle WithCurve(std::shared_ptr<const Curve> curve) const;
    TweenHandle WithDelay(float seconds) const;
    /// Goes back and forth until cancelled.
    TweenHandle LoopPingPong() const;
    /// Runs after each change of the value.
    TweenHandle OnUpdate(Action action) const;
    /// Never runs for a tween that was cancelled or whose object is gone.
    TweenHandle OnComplete(Action action) const;

    bool IsRunning() const;
    /// Changes where a tween of a float ends.
    void SetEndValue(float value) const;
    /// Jumps to the end and completes.
    void Finish() const;
    /// Leaves the value where it is.
    void Cancel() const;

private:
    TweenHandle Change(FunctionRef<void(RunningTween&)> change) const;

    std::weak_ptr<RunningTween> _tween;
};

/// Starts animations in game time: `Tweens::Scale(icon, {1, 1}, 0.3F).WithEase(EaseType::easeOutBack)`.
///
/// A tween belongs to an object. It goes on while the object is inactive and ends silently when it is destroyed.
/// Those that take no start value read it when their delay is over.
class Tweens {
public:
    /// `set` is called every frame, the last time with `to`.
    static TweenHandle Value(const Ref<SceneObject>& object, float from, float to, float seconds, Delegate<float> set);
    /// The same for vectors and colours.
    template <class T>
        requires std::is_class_v<T>
    static TweenHandle Value(const Ref<SceneObject>& object, T from, T to, float seconds,
                             std::type_identity_t<Delegate<T>> set) {
        return Value(object, 0, 1, seconds, [=](float fraction) { set(Between(from, to, fraction)); });
    }

    /// To a world position.
    static TweenHandle Move(const Ref<SceneObject>& object, Vec2 to, float seconds);
    static TweenHandle MoveLocal(const Ref<SceneObject>& object, Vec2 to, float seconds);
    static TweenHandle MoveAnchored(const Ref<SceneObject>& object, Vec2 to, float seconds);
    /// Along a path in world space.
    static TweenHandle MoveAlong(const Ref<SceneObject>& object, Spline path, float seconds);
    static TweenHandle MoveLocalAlong(const Ref<SceneObject>& object, Spline path, float seconds);
    static TweenHandle Scale(const Ref<SceneObject>& object, Vec2 to, float seconds);
    /// The colour of the object's image or text.
    static TweenHandle Tint(const Ref<SceneObject>& object, Color to, float seconds);
    /// The alpha of the object's canvas group, or else of its image or text.
    static TweenHandle Alpha(const Ref<SceneObject>& object, float to, float seconds);

    /// Cancels every tween that belongs to the object.
    static void Cancel(const Ref<SceneObject>& object);

private:
    /// Exact at the end, which interpolation is not.
    template <class T>
    static T Between(const T& from, const T& to, float fraction) {
        return fraction == 1 ? to : Lerp(from, to, fraction);
    }

    template <class T, class Get, class Set>
    static TweenHandle FromPresent(const Ref<SceneObject>& object, T to, float seconds, Get get, Set set);
};

}  // namespace tarnwick
