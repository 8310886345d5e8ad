/*
 * Wires the case screen. MainMenuContextView starts the context, and MapBindings adds the base
 * bindings, the frame of the screen, the tracker and the sections, and last the chain that runs on
 * StartSignal. Much of this comes from free functions that receive the context and add their
 * bindings to it. When the context is removed, the assets cached for this screen are unloaded.
 */
#include "app/case_screen/main_menu_context.h"

#include "app/case_screen/section_bindings.h"
#include "app/forensic_games/examination_chains.h"
#include "case/dialogs/cutscene_commands.h"
#include "case/dialogs/load_dialog_commands.h"
#include "content/asset_cache.h"
#include "economy/ads/ads_commands.h"
#include "economy/bar/economy_bar_commands.h"
#include "economy/boosters/booster_commands.h"
#include "frame/contexts/base_context.h"
#include "frame/lifecycle/recovery_commands.h"
#include "investigation/case_screen/main_menu_background.h"
#include "investigation/case_screen/main_menu_bar.h"
#include "investigation/case_screen/main_menu_commands.h"
#include "investigation/case_screen/main_menu_section.h"
#include "investigation/discoveries/progress_notification_commands.h"
#include "investigation/suspects/suspect_commands.h"
#include "investigation/tracker/tracker_commands.h"
#include "minigames/forensic_games/forensic_scanner.h"
#include "signals/investigation_signals.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/input/input_commands.h"

namespace tarnwick {

namespace {

/// The wiring of the case screen.
class MainMenuContext : public BaseContext {
public:
    using BaseContext::BaseContext;

private:
    // The start chain is bound last, after the mediators and signals of all the sections are in
    // place.
    void MapBindings() override {
        BaseContext::MapBindings();
        BindFrame();
        BindTracker(*this);
        BindCrimeSceneSection(*this);
        BindForensicExamination(*this);
        Mediations().Bind<ForensicScannerView, ForensicScannerMediator>();
        BindForensicKitSection(*this);
        BindLaboratorySection(*this);
        BindSuspectsSection(*this);
        BindStart();
    }

    void OnRemove() override {
        // The cache is fetched through this context's own injector, so this runs before the base
        // class removes the context.
        Injections().Get<AssetCache>()->UnloadAssetsForContext(AssetCacheContext::MainMenu);
        BaseContext::OnRemove();
    }

    // Binds what surrounds the sections: the background, the bar and the general section view. The
    // two signals are singletons, so that sender and listener get the same instance.
    void BindFrame() {
        Injections().BindSingletons<SetMainMenuBackgroundStateSignal, MaiMenuButtonClickedSignal>();
        Mediations().Bind<MainMenuBackgroundView, MainMenuBackgroundMediator>();
        Mediations().Bind<MainMenuBarView, MainMenuBarMediator>();
        Mediations().Bind<MainMenuSectionView, MainMenuSectionMediator>();
    }

    // The order of the chain matters. The sections are loaded before the first active one is set,
    // and global input is released only after the transition in, so that the player cannot act on
    // a half-built screen. The tracker comes last. The chain is bound for a single run, with
    // ReturnToLandingMenuCommand as the answer to a failure.
    void BindStart() {
        // clang-format off
        Commands().Bind<StartSignal>().InSequence().Once().OnFailure<ReturnToLandingMenuCommand>().To<
            ResetActiveBoostersCommand,
            HideAdsContainerCommand,
            ShowEconomyBarAndWaitCommand,
            ShowStarsCurrencyViewCommand,
            LoadCaseDialogCommand,
            LoadMainMenuSectionsCommand,
            SetFirstActiveMainMenuSectionCommand,
            ResumeCutSceneCommand,
            ResumePendingAccusationCommand,
            RequeuePendingPopupsCommand,
            EnableCutscenesCommand,
            TransitionInIfNeededCommand,
            DisableGlobalInputBlockingCommand,
            ShowTrackerIfNeededCommand>();
        // clang-format on
    }
};

}  // namespace

void MainMenuContextView::CreateContext() {
    StartContext<MainMenuContext>();
}

}  // namespace tarnwick
