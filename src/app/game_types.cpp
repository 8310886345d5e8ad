/*
 * Fills three stores held by the engine in one pass: the game data tables, the type registry and
 * the bindable types. Subsystems add their own types through a function each, while the context
 * views of many scenes are listed here directly. A new scene root or a command named in a binding
 * text needs its entry before the first scene loads.
 */
#include "app/game_types.h"
#include "analytics/analytics_types.h"

#include "app/age_gate/age_gate_context.h"
#include "app/analyze_popup/analyze_popup_context.h"
#include "app/case_screen/main_menu_context.h"
#include "app/common/common_context.h"
#include "app/common/game_data_tables.h"
#include "app/economy_bar/economy_bar_context.h"
#include "app/forensic_games/dusting_context.h"
#include "app/forensic_games/jigsaw_puzzle_context.h"
#include "app/forensic_games/trash_pile_context.h"
#include "app/game_interface/game_interface_contexts.h"
#include "app/game_results/game_results_context.h"
#include "app/game_results/game_results_types.h"
#include "app/hidden_object/hidden_object_context.h"
#include "app/hidden_object/hidden_object_types.h"
#include "app/landing/landing_menu_context.h"
#include "app/loading_screen/loading_screen_context.h"
#include "app/minigame_hud/minigame_hud_context.h"
#include "app/minigame_results/minigame_results_context.h"
#include "app/onboarding/onboarding_context.h"
#include "app/pre_game/pre_game_types.h"
#include "app/ready_prompt/ready_prompt_context.h"
#include "app/sagamap/sagamap_context.h"
#include "app/spot_difference/spot_difference_context.h"
#include "app/startup/startup_context.h"
#include "app/tiles_swap/tiles_swap_context.h"
#include "backend/backend_types.h"
#include "case/case_types.h"
#include "case/dialogs/dialog_types.h"
#include "case/lifecycle/current_case_context_view.h"
#include "config/config_types.h"
#include "config/static_data/game_data.h"
#include "content/content_types.h"
#include "di/bindable_types.h"
#include "economy/economy_types.h"
#include "engine/engine.h"
#include "engine/engine_types.h"
#include "engine/reflect/type_registry.h"
#include "frame/contexts/base_context.h"
#include "frame/frame_types.h"
#include "investigation/investigation_types.h"
#include "investigation/section_types.h"
#include "localization/localized_texts.h"
#include "minigames/forensic_games/forensic_types.h"
#include "minigames/frame/launch_and_results_types.h"
#include "minigames/frame/minigame_frame_types.h"
#include "minigames/hidden_object/hidden_object_types.h"
#include "minigames/spot_difference/spot_difference_types.h"
#include "minigames/tiles_swap/tiles_swap_types.h"
#include "onboarding/onboarding_types.h"
#include "sagamap/sagamap_types.h"
#include "screens/notifications/notifications_popup.h"
#include "screens/screen_types.h"
#include "screens/settings/settings_popup.h"
#include "social/platform/local_social_views.h"
#include "ui_kit/popups/popup_types.h"
#include "ui_kit/ui_kit_types.h"

#if TARNWICK_DEBUGGER
#include "cheats/cheat_types.h"
#endif

namespace tarnwick {

// PrepareGame calls this before it sets the application bindings, and StartGame loads the first
// scene only after that, so the stores are full by the time a scene is read.
void RegisterGameTypes() {
    // Held by reference, so that the calls below fill the engine's own registry and not a copy.
    auto& types = Engine::Get<TypeRegistry>();
    // The tables go into the engine's GameData, not into the registry that the following calls
    // fill.
    AddGameDataTables(Engine::Get<GameData>());
    RegisterEngineTypes(types);
    RegisterAnalyticsTypes(types);
    RegisterBackendTypes(types);
    RegisterCaseTypes(types);
    RegisterDialogTypes(types);
    RegisterConfigTypes(types);
    RegisterContentTypes(types);
    RegisterEconomyTypes(types);
    RegisterFrameTypes(types);
    RegisterInvestigationTypes(types);
    RegisterSectionTypes(types);
    RegisterLocalizationTypes(types);
    RegisterForensicTypes(types);
    RegisterLaunchAndResultsTypes(types);
    RegisterMinigameFrameTypes(types);
    RegisterHiddenObjectTypes(types);
    RegisterSpotTheDifferenceTypes(types);
    RegisterTilesSwapTypes(types);
    RegisterOnboardingTypes(types);
    RegisterSagaMapTypes(types);
    RegisterSocialTypes(types);
    RegisterNotificationTypes(types);
    RegisterPopupTypes(types);
    RegisterScreenTypes(types);
    RegisterSettingsTypes(types);
    RegisterUiKitTypes(types);
    types.Add<StartupContextView, CommonContextView, CommonViewsContextView>();
    // The pre-game scene's root is not in the lists here; the pre-game's types go in through this
    // function.
    RegisterPreGameTypes(types);
    // The views of the HUD, tray and penalty have empty bodies, yet each is a class of its own, so
    // that each can be registered and named apart from the others.
    types.Add<
        ReadyPromptContextView,
        BTCGameInstructionPopupContextView,
        HiddenObjectContextView,
        SpotTheDifferenceContextView,
        TilesSwapContextView,
        TilesSwapInactivityContextView,
        GameHudContextView,
        GameTrayContextView,
        GamePenaltyContextView,
        GameResultsContextView>();
    // The minigame HUD and results are scenes apart from the forensic games, with roots of their
    // own, so they need entries beside them.
    types.Add<
        DustingContextView,
        JigsawPuzzleContextView,
        TrashPileContextView,
        MinigameHUDContextView,
        MinigameResultsContextView>();
    types.Add<LoadingScreenContextView, AgeGateContextView, LandingMenuContextView, EconomyBarContextView>();
    types.Add<OnboardingContextView>();
    types.Add<SagaMapContextView, CurrentCaseContextView, MainMenuContextView, AnalyzePopupContextView>();
#if TARNWICK_DEBUGGER
    // The include of the cheat types stands under the same switch, so the two have to change
    // together.
    RegisterCheatTypes(types);
#endif

    // The bindable types are a store apart from the registry above. They hold what binding texts
    // may name, such as signals, commands, views and mediators.
    auto& bindables = Engine::Get<BindableTypes>();
    bindables.Add<StartSignal>();
    RegisterContentBindables(bindables);
    RegisterLaunchAndResultsBindables(bindables);
    RegisterMinigameFrameBindables(bindables);
    RegisterHiddenObjectBindables(bindables);
    // The hidden-object game takes two calls: the one before adds what its own module offers, and
    // this one adds what its texts borrow from elsewhere. Without it those borrowed names would be
    // missing from this pass.
    RegisterHiddenObjectSceneBindables(bindables);
    RegisterSpotTheDifferenceBindables(bindables);
    RegisterTilesSwapBindables(bindables);
    // Groups may overlap: TransitionOutCommand, for one, is added here and again by
    // RegisterOnboardingBindables. The code therefore counts on Add accepting a type that is
    // already there.
    RegisterGameResultsBindables(bindables);
    RegisterAnalyticsBindables(bindables);
    RegisterOnboardingBindables(bindables);
}

}  // namespace tarnwick
