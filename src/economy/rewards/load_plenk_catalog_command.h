#pragma once

#include "di/command.h"
#include "engine/scene/routine.h"

namespace tarnwick {

class IRoutineRunner;

/// Requests the publisher's asset catalogue, and waits until it and its files have been dealt with. It never fails.
class LoadPlenkCatalogCommand : public Command {
public:
    void Execute() override;

private:
    Routine Load();

    Inject<IRoutineRunner> _routineRunner{this};
};

}  // namespace tarnwick
