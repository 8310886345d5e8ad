#include "app/common/common_bindings.h"

#include "backend/backend_signals.h"
#include "backend/failure_popups.h"
#include "screens/input/input_commands.h"
#include "social/social_signals.h"

namespace tarnwick {

void BindSaveChains(CommandBinder& commands) {
    commands.Bind<FacebookConfigureLandingLoginSignal>().InSequence().To<EnableGlobalInputBlockingCommand>();

    commands.Bind<FacebookConfigureSettingsLoginSignal>().InSequence().To<EnableGlobalInputBlockingCommand>();

    commands.Bind<NoBackendAuthorizationSignal>()
        .InSequence()
        .To<DisableGlobalInputBlockingCommand, AddNoBackendAuthorizationPopupCommand>();

    commands.Bind<DisableBackendSignal>()
        .InSequence()
        .To<DisableGlobalInputBlockingCommand, DisableBackendPopupCommand>();

    commands.Bind<BadInternetConnectionSignal>()
        .InSequence()
        .To<DisableGlobalInputBlockingCommand, BadInternetConnectionCommand>();
}

}  // namespace tarnwick
