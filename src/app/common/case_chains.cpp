#include "app/common/common_bindings.h"

#include "case/case_signals.h"
#include "case/dialogs/cutscene_commands.h"
#include "case/dialogs/dialog_signals.h"
#include "screens/audio/sound_commands.h"
#include "screens/flow/transition_commands.h"
#include "screens/input/input_commands.h"
#include "screens/popups/popup_commands.h"

namespace tarnwick {

void BindCaseChains(CommandBinder& commands) {
    commands.Bind<LaunchDialogSignal>()
        .InSequence()
        .To<EnableGlobalInputBlockingCommand,
            AddEmptyBackButtonListenerCommand,
            TransitionOutIfNeededCommand,
            TransitionInCommand,
            DisableGlobalInputBlockingCommand,
            PlayDialogMusicCommand,
            ShowAndWaitForQueuedPopupsCommand,
            RemoveEmptyBackButtonListenerCommand,
            EnableGlobalInputBlockingCommand,
            TransitionOutCommand,
            TransitionInIfNeededCommand,
            DisableGlobalInputBlockingCommand>();

    commands.Bind<LaunchCutSceneSignal>().To<LaunchCutSceneCommand>();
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
            EnableCutscenesCommand,
            TransitionInIfNeededCommand,
            DisableGlobalInputBlockingCommand>();
}

}  // namespace tarnwick
