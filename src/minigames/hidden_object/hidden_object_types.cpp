/*
 * Lists the hidden-object classes for two registries. The type registry gets the tray's
 * components, and the bindable types get the views, mediators, commands, signals and models. A new
 * class that is to be injected or bound belongs in the second list.
 */
#include "minigames/hidden_object/hidden_object_types.h"

#include "di/bindable_types.h"
#include "engine/reflect/type_registry.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/play_signals.h"
#include "minigames/hidden_object/collect_commands.h"
#include "minigames/hidden_object/generation_commands.h"
#include "minigames/hidden_object/hidden_object_scene.h"
#include "minigames/hidden_object/hidden_object_view.h"
#include "minigames/hidden_object/hint_animation_commands.h"
#include "minigames/hidden_object/tray_item.h"
#include "minigames/hidden_object/tray_items.h"

namespace tarnwick {

void RegisterHiddenObjectTypes(TypeRegistry& types) {
    // Both components describe their fields by name in Describe. HOGTrayItemsView is also in the
    // bindable list below, because it has a mediator.
    types.Add<HOGTrayItemsView, UITrayItem>();
}

void RegisterHiddenObjectBindables(BindableTypes& types) {
    // Models are added together with their interface, since users such as
    // StartHiddenObjectClassicCommand inject IPlayModel and not the concrete class.
    types.AddImplementation<HOGPlayModel, IPlayModel>();
    types.Add<HiddenObjectClassicView, HiddenObjectClassicMediator, LoadHOGViewCommand, HOGPrepareGameSceneCommand,
              HOGGenerateInitialActivePickupsCommand, HOGGenerateNewPickupCommand, StartHiddenObjectClassicCommand>();
    types.Add<HOGAddZoomViewCommand>();
    types.Add<HOGCollectAnimationCompleteSignal, NewCluePopupDismissedSignal, HOGProcessValidTouchCommand,
              PauseGameIfClueCommand, TryShowCluePopupCommand, HOGCollectPickupCommand, HOGMaskCollectPickupCommand,
              CompleteCollectPickupCommand>();
    types.Add<PlayPreUserHintAnimationCommand, PlayUserHintAnimationCommand, PlayInactivityHintAnimationCommand,
              StopAnimationsOnPickupCommand>();

    types.AddImplementation<HOGTrayItemsModel, IHOGTrayItemsModel>();
    types.Add<LoadHOGTrayItemCommand, HOGTrayItemsView, HOGTrayItemsMediator>();
}

}  // namespace tarnwick
