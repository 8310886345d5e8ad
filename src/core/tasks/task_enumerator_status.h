#pragma once

#include <any>
#include <concepts>
#include <string>
#include <utility>

#include "core/core_dictionary.h"

namespace tarnwick {

enum class TaskEnumeratorState { Active = 0, Success = 1, Error = 2, Canceled = 3 };

/// What a task reports at one step, whatever the types of its data and error. Statuses are values: changing one
/// never changes what another task reports.
class ITaskEnumeratorStatus {
public:
    explicit ITaskEnumeratorStatus(TaskEnumeratorState state = TaskEnumeratorState::Active, std::any data = {},
                                   std::any error = {})
        : _state(state), _data(std::move(data)), _error(std::move(error)) {}

    TaskEnumeratorState State() const { return _state; }
    const std::any& Data() const { return _data; }
    const std::any& Error() const { return _error; }
    bool IsDone() const { return !IsActive(); }
    bool IsActive() const { return _state == TaskEnumeratorState::Active; }
    bool IsSuccess() const { return _state == TaskEnumeratorState::Success; }
    bool IsError() const { return _state == TaskEnumeratorState::Error; }
    bool IsCanceled() const { return _state == TaskEnumeratorState::Canceled; }

    /// By convention from 0 to 1; it is not clamped.
    float Progress() const { return _progress; }
    void SetProgress(float progress) { _progress = progress; }

    /// Empty for a key that was never set.
    std::any GetProperty(const std::string& key) const {
        return _properties.contains(key) ? _properties.at(key) : std::any();
    }
    void SetProperty(const std::string& key, std::any value) { _properties[key] = std::move(value); }

private:
    TaskEnumeratorState _state;
    std::any _data;
    std::any _error;
    float _progress = 0;
    CoreDictionary<std::string, std::any> _properties;
};

namespace detail {

/// Throws std::bad_any_cast when the value is absent or of another type.
template <class T>
const T& Unwrap(const std::any& value) {
    if constexpr (std::same_as<T, std::any>) {
        return value;
    } else {
        return std::any_cast<const T&>(value);
    }
}

}  // namespace detail

/// A status whose data is a `T` and whose error is a `V`; either may stay untyped.
template <class T = std::any, class V = std::any>
class TaskEnumeratorStatus : public ITaskEnumeratorStatus {
public:
    /// Passes on another task's status. Only the untyped status does so without being asked.
    explicit(!std::same_as<T, std::any> || !std::same_as<V, std::any>)
        TaskEnumeratorStatus(const ITaskEnumeratorStatus& status)
        : ITaskEnumeratorStatus(status) {}

    static TaskEnumeratorStatus CreateActive() { return {TaskEnumeratorState::Active, {}, {}}; }
    static TaskEnumeratorStatus CreateSuccess(T data = T()) {
        return {TaskEnumeratorState::Success, std::move(data), {}};
    }
    static TaskEnumeratorStatus CreateError(V error) { return {TaskEnumeratorState::Error, {}, std::move(error)}; }
    static TaskEnumeratorStatus CreateCanceled() { return {TaskEnumeratorState::Canceled, {}, {}}; }

    /// A typed value that the status does not carry throws std::bad_any_cast.
    const T& Data() const { return detail::Unwrap<T>(ITaskEnumeratorStatus::Data()); }
    const V& Error() const { return detail::Unwrap<V>(ITaskEnumeratorStatus::Error()); }

    TaskEnumeratorStatus& SetProgress(float progress) {
        ITaskEnumeratorStatus::SetProgress(progress);
        return *this;
    }
    TaskEnumeratorStatus& SetProperty(const std::string& key, std::any value) {
        ITaskEnumeratorStatus::SetProperty(key, std::move(value));
        return *this;
    }

private:
    TaskEnumeratorStatus(TaskEnumeratorState state, std::any data, std::any error)
        : ITaskEnumeratorStatus(state, std::move(data), std::move(error)) {}
};

}  // namespace tarnwick
