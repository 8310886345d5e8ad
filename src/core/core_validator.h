#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>

/// Compare-and-set helpers. Each answers whether it changed `curValue`, and then has called `changedFunc`.
/// A new value equal to the current one is not checked against the bounds unless `forceCheck` is set.
namespace tarnwick::CoreValidator {

using ChangedFunc = std::function<void()>;

template <class T>
using Like = const std::type_identity_t<T>&;

template <class T>
bool Different(T& curValue, Like<T> newValue, const ChangedFunc& changedFunc = {}) {
    if (curValue == newValue) {
        return false;
    }
    curValue = newValue;
    if (changedFunc) {
        changedFunc();
    }
    return true;
}

/// `max` wins when the bounds cross.
template <class T>
bool Clamp(T& curValue, Like<T> newValue, Like<T> min, Like<T> max, const ChangedFunc& changedFunc = {},
           bool forceCheck = false) {
    return (forceCheck || curValue != newValue) &&
           Different(curValue, std::min(std::max(newValue, min), max), changedFunc);
}

template <class T>
bool Floor(T& curValue, Like<T> newValue, Like<T> min, const ChangedFunc& changedFunc = {}, bool forceCheck = false) {
    return Clamp(curValue, newValue, min, std::max(newValue, min), changedFunc, forceCheck);
}

template <class T>
bool Ceil(T& curValue, Like<T> newValue, Like<T> max, const ChangedFunc& changedFunc = {}, bool forceCheck = false) {
    return Clamp(curValue, newValue, newValue, max, changedFunc, forceCheck);
}

}  // namespace tarnwick::CoreValidator
