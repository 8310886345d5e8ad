#pragma once

#include "engine/reflect/enum_names.h"

namespace tarnwick {

/// The shape of an animation's progress. Data may give these by number, so the order is fixed.
enum class EaseType {
    none,
    linear,
    easeOutQuad,
    easeInQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    easeSpring,
    easeShake,
    animationCurve,
};
TARNWICK_ENUM(EaseType, none, linear, easeOutQuad, easeInQuad, easeInOutQuad, easeInCubic, easeOutCubic, easeInOutCubic,
              easeInQuart, easeOutQuart, easeInOutQuart, easeInQuint, easeOutQuint, easeInOutQuint, easeInSine,
              easeOutSine, easeInOutSine, easeInExpo, easeOutExpo, easeInOutExpo, easeInCirc, easeOutCirc,
              easeInOutCirc, easeInBounce, easeOutBounce, easeInOutBounce, easeInBack, easeOutBack, easeInOutBack,
              easeInElastic, easeOutElastic, easeInOutElastic, easeSpring, easeShake, animationCurve);

/// The fraction of the way covered at `progress`, which is limited to 0..1. Every ease ends at 1 but `easeShake`, which
/// returns to 0. `none` and `animationCurve` have no shape of their own and are linear.
float Ease(EaseType ease, float progress);

}  // namespace tarnwick
