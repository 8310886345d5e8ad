/*
 * Plays one game from the start-up through the splash, the landing menu, the map, a case and the
 * pre-game screen, and compares the names of the commands bound to a signal at each stop, in their
 * order. Chain() reads those names from the context of a live view, so a tap has to bring the
 * scene up before its chain can be read. The stops of the first test build on one another and
 * cannot be reordered. Where a chain is long, just the slice around its analytics is compared. A
 * second test goes straight to the age gate.
 */
#include <gmock/gmock.h>

#include "app/age_gate/age_gate_context.h"
#include "app/case_screen/main_menu_context.h"
#include "app/economy_bar/economy_bar_context.h"
#include "app/pre_game/pre_game_context.h"
#include "app/sagamap/sagamap_context.h"
#include "app/startup/startup_context.h"
#include "case/lifecycle/current_case_context_view.h"
#include "di/command_binder.h"
#include "di/context.h"
#include "driver/forensic_play.h"
#include "engine/scene/world.h"
#include "frame/contexts/base_context.h"
#include "investigation/laboratory/laboratory_signals.h"
#include "minigames/frame/launch/pre_game_screen.h"
#include "signals/economy_signals.h"
#include "support/game_test.h"
#include "ui_kit/flow/common_scene_commands.h"
#include "ui_kit/flow/flow_signals.h"
#include "ui_kit/flow/transition_commands.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

/// The chains that a scene's own context binds, read while the context is there. A chain that runs once is gone
/// when its run ends, so it is read as soon as its context has bound it.
class AnalyticsChainsTest : public GameTest {
protected:
    // Polls until the view, its context and the chain are all there, since each may still be
    // missing while a scene loads; a null at any stage just means another try. Inactive views
    // count too.
    template <class Signal, class View>
    std::vector<std::string> Chain(const std::string& what) {
        std::vector<std::string> names;
        game->WaitUntil(
            [&] {
                const Ref<View> view = FindComponent<View>(Inactive::Include);
                // ChainOf is a member template reached through a type that depends on View, so the
                // template keyword is required here.
                const auto chain =
                    view && view->GetContext() ? view->GetContext()->Commands().template ChainOf<Signal>() : nullptr;
                if (chain) {
                    const auto listed = chain->CommandNames();
                    // The names are copied into owned strings in the same poll that finds the
                    // chain, so the result outlives a chain that runs once.
                    names.assign(listed.begin(), listed.end());
                }
                return chain != nullptr;
            },
            what);
        return names;
    }
};

TEST_F(AnalyticsChainsTest, TheScenesRunTheAnalyticsInTheirPlaces) {
    Start();
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_THAT((Chain<StartSignal, StartupContextView>("the start-up")),
                ElementsAre("TrackAppStartAnalyticsCommand", "LoadLoadingScreenCommand", "InvokeCommonStartupCommand"));
    const auto splash = Chain<SplashScreenCompletedSignal, StartupContextView>("the splash");
    // Stops the test before end() - 4 could point ahead of the first name.
    ASSERT_GE(splash.size(), 4U);
    EXPECT_THAT(std::vector(splash.end() - 4, splash.end()),
                ElementsAre("WaitForCommonStartupCompleteCommand", "AnalyticsOnboardingAppStartCommand",
                            "InitAgeGateCommand", "AnalyticsLoadingTimeCommand"));
    WaitForLandingMenu();
    CompleteTutorial();

    game->Tap("LandingMenu/**/Play");
    const auto map = Chain<StartSignal, SagaMapContextView>("the map");
    ASSERT_GE(map.size(), 4U);
    // The head of the chain is what matters: the economy events are set for the map before the
    // economy bar is shown.
    EXPECT_THAT(std::vector(map.begin(), map.begin() + 4),
                ElementsAre("PreloadSagamapAssetsCommand", "PreloadUnlockedCasesAssetsCommand",
                            "AnalyticsSetEconomyEventsForSagaMapCommand", "ShowEconomyBarAndWaitCommand"));
    // The level is raised before either analytics command has its turn.
    EXPECT_THAT((Chain<XpRequirementsMetSignal, EconomyBarContextView>("the economy bar")),
                ElementsAre("IncrementPlayerLevelCommand", "AnalyticsLevelUpCommand", "LevelUpPopupCommand",
                            "AnalyticsKVXPlayerInfoCommand", "RefillEnergyCommand", "AchievementLevelCommand"));

    game->Tap("Nodes/regatta_cup/**/Unlocked");
    game->Tap("CaseInfo/**/Play");
    EXPECT_THAT(
        (Chain<StartSignal, CurrentCaseContextView>("the case")),
        ElementsAre("LockPlayerProgressionCommand", "SelectCurrentCaseCommand", "PreloadCurrentCaseCommand",
                    "LoadCaseLocalizationCommand", "RegisterCaseModelFactoryFunctionsCommand",
                    "InitializeCaseStructureCommand", "StartInGameAnalyticsMonitoringCommand",
                    "AnalyticsSetEconomyEventsForCaseCommand", "PreloadGameConfigCommand", "SetCaseDefaultsCommand",
                    "SetModelTimersCommand", "ActivateCaseStructureCommand", "SetLaboratoryAnalysisCostModelsCommand",
                    "PreloadCaseAssetsCommand", "UnlockPlayerProgressionCommand", "CurrentCaseLoadedCommand",
                    "AnalyticsUserUpdateStartSessionCommand"));
    EXPECT_THAT((Chain<BuyoutLaboratoryClueAnalysisSignal, MainMenuContextView>("the case screen")),
                ElementsAre("EnableBuyoutInputBlockingCommand", "BuyoutTimerForLaboratoryClueCommand",
                            "AnalyticsAnalysisTimersSkippedCommand", "DisableBuyoutInputBlockingCommand"));

    game->Aim("Dialog/Speech/Next");
    // Taps Skip until no more is found, wherever it appears next. Aiming at Next beforehand has
    // the dialog up before the loop looks for the first Skip.
    while (const auto skip = game->TryAim("Dialog/Skip", 1)) {
        game->TapAt(*skip);
    }
    ClearDesk(*game);
    game->Tap("Desk/Bar/Tasks");
    game->Tap("Tablet/**/Task/Slip/Go");
    game->Tap("SceneCard/**/Play");
    EXPECT_THAT((Chain<ActivateBoosterSignal, PreGameContextView>("the pre-game screen")),
                ElementsAre("AnalyticsRegisterBoosterActivationCommand", "ActivateBoosterCommand",
                            "AchievementBoosterCommand"));
    const auto play = Chain<PreHOGSceneCompleteSignal, PreGameContextView>("the pre-game screen");
    ASSERT_GE(play.size(), 2U);
    // The game's start is reported last, after the ready prompt is loaded.
    EXPECT_THAT(std::vector(play.end() - 2, play.end()),
                ElementsAre("LoadReadyPromptCommand", "AnalyticsGameStartedCommand"));
}

TEST_F(AnalyticsChainsTest, LeavingTheAgeGateIsReportedAfterTheExit) {
    StartAtLandingMenu();
    // Reaches the age gate by running the commands directly, without a tap in the menu.
    RunCommands<TransitionOutCommand, LoadAgeGateSceneCommand>();
    EXPECT_THAT((Chain<ExitAgeGateSignal, AgeGateContextView>("the age gate")),
                ElementsAre("ExitAgeGateCommand", "AnalyticsAgeGateCommand"));
}

}  // namespace
}  // namespace tarnwick
