#pragma once

#include <concepts>
#include <limits>

namespace tarnwick {

/// `value + change`, stopped at the top or the bottom of what `T` holds: a saved counter at its top must not wrap.
template <std::integral T>
constexpr T SaturatingAdd(T value, T change) {
    T sum{};
    if (__builtin_add_overflow(value, change, &sum)) {
        return change < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    }
    return sum;
}

}  // namespace tarnwick
