#pragma once

#include "di/command.h"

namespace tarnwick {

struct DisableGlobalInputBlockingSignal;
struct ForceUpdateSignal;

/// Holds start-up for good, behind the update view, when this build is older than the configured minimum.
class VerifyIfAppUpdateIsRequiredCommand : public Command {
public:
    void Execute() override;

private:
    Inject<ForceUpdateSignal> _forceUpdateSignal{this};
    Inject<DisableGlobalInputBlockingSignal> _disableGlobalInputBlockingSignal{this};
};

}  // namespace tarnwick
