#include "app/common/common_bindings.h"

#include "frame/contexts/base_context.h"
#include "frame/lifecycle/recovery_commands.h"

namespace tarnwick {

void BindStartupChains(CommandBinder& commands) {
    Chain& start = commands.Bind<StartSignal>().InSequence().Once().OnFailure<AbortStartupCommand>();
}

}  // namespace tarnwick
