#pragma once

#include "core/tasks/task_enumerator.h"
#include "di/command.h"

namespace tarnwick {

class IRoutineRunner;

namespace BuildInfo {

/// Fetches the remote configuration and merges it into the store. A failure is an error status with its text.
TaskEnumerator<std::any, std::string> RefreshConfiguration();

}  // namespace BuildInfo

/// Refreshes the build configuration, but gives up after a few seconds. It never fails.
class SynchronizeConfigurationCommand : public Command {
public:
    void Execute() override;

private:
    Routine Synchronize();

    Inject<IRoutineRunner> _routineRunner{this};
};

}  // namespace tarnwick
