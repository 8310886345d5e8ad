/*
 * Makes the mode's classes known to the engine's type registry and to dependency injection.
 * Components go to the first; the play model, commands, views and mediators go to the second. The
 * ready prompt and tray progress views are in both, being scene components that have mediators.
 */
#include "minigames/spot_difference/spot_difference_types.h"

#include "di/bindable_types.h"
#include "engine/reflect/type_registry.h"
#include "minigames/spot_difference/pair_commands.h"
#include "minigames/spot_difference/split_view.h"
#include "minigames/spot_difference/std_play_model.h"
#include "minigames/spot_difference/std_ready_prompt.h"
#include "minigames/spot_difference/std_tray_progress.h"

namespace tarnwick {

void RegisterSpotTheDifferenceTypes(TypeRegistry& types) {
    types.Add<SpotTheDifferenceView, ReadyPromptSTDView, STDTrayProgressView>();
}

void RegisterSpotTheDifferenceBindables(BindableTypes& types) {
    // Users inject IPlayModel, and code that needs the pairs gets back to this class through
    // PairsOf.
    types.AddImplementation<STDPlayModel, IPlayModel>();
    types.Add<LoadSTDViewCommand, STDPrepareGameSceneCommand, STDGenerateInitialActivePickupsCommand,
              LoadSTDTrayProgressCommand, CompleteSTDSceneBuildCommand, StartSpotTheDifferenceCommand,
              DiasbleInputRaycasterFromSTDCrimeSceneCommand>();
    types.Add<STDProcessValidTouchCommand, STDCollectPickupCommand, STDTryCollectUserHintCommand>();
    types.Add<ReadyPromptSTDView, ReadyPromptSTDMediator, WaitForSTDSceneBuiltCommand, LoadSTDReadyPromptCommand>();
    types.Add<STDTrayProgressView, STDTrayProgressMediator>();
}

}  // namespace tarnwick
