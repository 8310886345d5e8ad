#include "app/common/common_bindings.h"

#include "screens/input/input_commands.h"
#include "social/social_signals.h"

namespace tarnwick {

void BindSaveChains(CommandBinder& commands) {
    commands.Bind<FacebookConfigureLandingLoginSignal>().InSequence().To<EnableGlobalInputBlockingCommand>();
}

}  // namespace tarnwick
