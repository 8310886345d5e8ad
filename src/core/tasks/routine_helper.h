#pragma once

#include "core/scene/singleton_behaviour.h"

namespace tarnwick {

/// Runs routines and end-of-frame actions for code that has no scene object of its own.
class RoutineHelper : public SingletonBehaviour<RoutineHelper> {
public:
    /// Runs the action once, when the current frame has been drawn.
    void ExecuteActionNextFrame(Action action);

private:
    static Routine DoActionNextFrame(Action action);
};

}  // namespace tarnwick
