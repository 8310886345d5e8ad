#pragma once

#include <fmt/format.h>

#include <map>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "engine/reflect/enum_names.h"

namespace tarnwick {

/// A state machine over an enumeration, whose allowed moves are a table.
template <class T>
    requires std::is_enum_v<T>
class BaseFSM {
public:
    /// The present state and the requested one.
    using StateTransition = std::pair<T, T>;

    BaseFSM(T initial, std::map<StateTransition, T> transitions)
        : _transitions(std::move(transitions)), _currentState(initial), _previousState(initial) {}

    /// Hears of every move and refusal. A refusal may be routine, so nobody listens by default.
    std::shared_ptr<std::ostream> Trace;

    T CurrentState() const { return _currentState; }
    T PreviousState() const { return _previousState; }

    bool CanReachNext(T next) const {
        const bool isAllowed = _transitions.contains({_currentState, next});
        if (!isAllowed && Trace) {
            *Trace << Refusal(next) << '\n';
        }
        return isAllowed;
    }

    /// Throws for a move that the table lacks.
    T GetNext(T next) const {
        const auto transition = _transitions.find({_currentState, next});
        if (transition == _transitions.end()) {
            throw std::logic_error(Refusal(next));
        }
        if (Trace) {
            *Trace << "Next state " << EnumName(transition->second) << '\n';
        }
        return transition->second;
    }

    T Advance(T next) {
        _previousState = std::exchange(_currentState, GetNext(next));
        if (Trace) {
            *Trace << "Change state from " << EnumName(_previousState) << " to " << EnumName(_currentState) << '\n';
        }
        return _currentState;
    }

    T TryAdvance(T next) { return CanReachNext(next) ? Advance(next) : _currentState; }

private:
    std::string Refusal(T next) const {
        return fmt::format("Invalid transition: {} -> {}", EnumName(_currentState), EnumName(next));
    }

    std::map<StateTransition, T> _transitions;
    T _currentState;
    T _previousState;
};

}  // namespace tarnwick
