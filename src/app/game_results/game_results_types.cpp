/*
 * Adds one signal and four commands to the bindable types, so that binding texts, which know them
 * only by name, can find them.
 */
#include "app/game_results/game_results_types.h"

#include "di/bindable_types.h"
#include "investigation/case_screen/main_menu_commands.h"
#include "signals/investigation_signals.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/input/input_commands.h"

namespace tarnwick {

void RegisterGameResultsBindables(BindableTypes& types) {
    types.Add<
        GoToMainMenuSignal,
        EnableGlobalInputBlockingCommand,
        TransitionOutCommand,
        DisableMultitouchCommand,
        GoToMainMenuCommand>();
}

}  // namespace tarnwick
