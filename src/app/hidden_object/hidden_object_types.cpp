/*
 * Adds commands, a zoom view and its mediator to the bindable types, so that the JSON wiring of
 * the hidden-object game can refer to them by name. Registering runs nothing: which commands run,
 * and in what order, is left to the binding texts.
 */
#include "app/hidden_object/hidden_object_types.h"

#include "di/bindable_types.h"
#include "economy/energy/energy_commands.h"
#include "investigation/crime_scenes/crime_scene_commands.h"
#include "investigation/laboratory/process_ready_clues_command.h"
#include "profile/saving/save_buffer_commands.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/input/input_commands.h"
#include "ui_kit/zoom/hidden_object_zoom.h"
#include "ui_kit/zoom/zoom_commands.h"

namespace tarnwick {

void RegisterHiddenObjectSceneBindables(BindableTypes& types) {
    types.Add<
        HiddenObjectZoomView,
        HiddenObjectZoomMediator,
        HOGEnableZoomCommand,
        HOGDisableZoomCommand,
        HOGResetZoomCommand>();
    // Both energy commands are registered, so a binding text can name either.
    types.Add<
        EnableMultiTouchCommand,
        TransitionInCommand,
        DisableGlobalInputBlockingCommand,
        ConsumeEnergyCrimeSceneCommand,
        ConsumeEnergyForCrimeSceneWithoutPartnerSelectorCommand>();
    types.Add<SetFoundCluesStateCommand, ProcessReadyCluesCommand, RequestSaveCommand>();
}

}  // namespace tarnwick
