#include "app/common/common_bindings.h"

#include "frame/contexts/tarnwick_command_binder.h"
#include "frame/lifecycle/application_signals.h"
#include "frame/lifecycle/recovery_commands.h"

namespace tarnwick {

void BindLandingChains(CommandBinder& commands) {
    commands.Bind<ReloadLandingMenuSignal>()
        .InSequence()
        .OnFailure<AbortStartupCommand>()
        .To<CancelCommandActiveCommand>();
}

}  // namespace tarnwick
