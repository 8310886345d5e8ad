#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "core/tween/tween_data.h"
#include "engine/animation/tweens.h"

namespace tarnwick {

/// What plays tweens. With `None` nothing does, but scrubbing still works.
enum class TweenLib { None, TweenEngine };
TARNWICK_ENUM(TweenLib, None, TweenEngine);

/// Turns one `TweenData` into change on one object.
class Tween {
public:
    using Data = std::shared_ptr<const TweenData>;

    /// Takes the build's `AppTweenLibId`. An unknown name is logged and changes nothing.
    static void UseLibrary(std::string_view libraryId);

    /// The handle is empty for an `enable` and a `motionCurve`, which run as tasks.
    static TweenHandle PlayTween(const Ref<SceneObject>& target, const Data& tweenData);
    /// Sets the property as at a normalised time. Eases but `linear` and `animationCurve` act only at exactly 1.
    static void UpdateTime(const Ref<SceneObject>& target, const TweenData& tweenData, float time);
    /// Stops the target's tweens and curved motions, but not a pending `enable`.
    static void Cancel(const Ref<SceneObject>& target);

    /// A copy of the data that starts at the target's present value.
    static Data SetStartValue(const Ref<SceneObject>& target, const TweenData& tweenData);
    /// A copy of the data that ends at the target's present value.
    static Data SetToValue(const Ref<SceneObject>& target, const TweenData& tweenData);

    /// Drives a float, a vector or a colour with the data's duration and ease.
    template <class T>
    static TweenHandle TweenValue(const Ref<SceneObject>& target, std::type_identity_t<Delegate<T>> setter, T from,
                                  T to, const TweenData& data) {
        const bool hasCurve = data.ease == EaseType::animationCurve;
        return TweenValue(target, std::move(setter), from, to, data.duration)
            .WithEase(data.ease)
            .WithCurve(hasCurve ? data.animationCurve : nullptr);
    }
    template <class T>
    static TweenHandle TweenValue(const Ref<SceneObject>& target, std::type_identity_t<Delegate<T>> setter, T from,
                                  T to, float duration) {
        return IsPlayable() ? Tweens::Value(target, from, to, duration, std::move(setter)) : TweenHandle();
    }

private:
    static bool IsPlayable();
};

}  // namespace tarnwick
