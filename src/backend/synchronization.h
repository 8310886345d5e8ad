#pragma once

#include "di/command.h"

namespace tarnwick {

/// The game may use its content; the rest of start-up is bound to this.
struct SynchronizationCompletedSignal : Signal<> {};

/// Ends the checks that come before start-up proper.
class CompleteSynchronizationProcessCommand : public Command {
public:
    void Execute() override { _synchronizationCompletedSignal->Dispatch(); }

private:
    Inject<SynchronizationCompletedSignal> _synchronizationCompletedSignal{this};
};

}  // namespace tarnwick
