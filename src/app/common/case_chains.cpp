#include "app/common/common_bindings.h"

#include "case/case_signals.h"
#include "screens/flow/transition_commands.h"
#include "screens/input/input_commands.h"
#include "screens/popups/popup_commands.h"

namespace tarnwick {

void BindCaseChains(CommandBinder& commands) {
    commands.Bind<LaunchCutSceneWithCaseProgressionSignal>()
        .InSequence()
        .To<EnableGlobalInputBlockingCommand,
            TransitionOutIfNeededCommand,
            TransitionInCommand,
            DisableGlobalInputBlockingCommand,
            AddEmptyBackButtonListenerCommand,
            ShowAndWaitForQueuedPopupsCommand,
            RemoveEmptyBackButtonListenerCommand,
            EnableGlobalInputBlockingCommand,
            TransitionOutCommand,
            TransitionInCommand,
            DisableGlobalInputBlockingCommand,
            EnableGlobalInputBlockingCommand,
            TransitionOutCommand,
            TransitionInIfNeededCommand,
            DisableGlobalInputBlockingCommand>();
}

}  // namespace tarnwick
