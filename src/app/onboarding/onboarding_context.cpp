#include "app/onboarding/onboarding_context.h"

#include "analytics/onboarding/onboarding_analytics_service.h"
#include "case/dialogs/cutscene_commands.h"
#include "case/lifecycle/open_case_commands.h"
#include "di/bindable_types.h"
#include "di/injector.h"
#include "frame/contexts/base_context.h"
#include "frame/lifecycle/recovery_commands.h"
#include "frame/logging/game_logger.h"
#include "investigation/case_screen/main_menu_commands.h"
#include "onboarding/onboarding_commands.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/onboarding_view.h"
#include "signals/onboarding_signals.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/input/input_commands.h"

namespace tarnwick {
namespace {

/// The tutorial's wiring: its overlay and the opening of its case come from the binding texts.
class OnboardingContext : public BaseContext {
public:
    using BaseContext::BaseContext;

private:
    void MapBindings() override {
        BaseContext::MapBindings();
        LoadJsonBindings("Onboarding");
        // The tutorial talks a lot while it waits; none of it is worth a log line.
        Injections().Bind<AbstractLogger>("NullLogger").ToSingleton<NullLogger>().SupplyTo<OnboardingMediator>();
    }
};

}  // namespace

void OnboardingContextView::OnCreated() {
    Node().KeepAcrossScenes();
    BaseContextView::OnCreated();
}

void OnboardingContextView::CreateContext() {
    StartContext<OnboardingContext>();
}

void RegisterOnboardingBindables(BindableTypes& types) {
    types.Add<OnboardingView, OnboardingMediator, StartCaseOnboardingSignal, OnboardingBeginSignal>();
    types.Add<ReturnToLandingMenuCommand>();
    // The tutorial's case opens as the map opens a case, and then starts the funnel's monitoring. The case screen
    // opens by its ordinary road, or as the tutorial's beginning for a player who has done none of it.
    types.Add<
        EnableGlobalInputBlockingCommand,
        TransitionOutCommand,
        DisableMultitouchCommand,
        SetCurrentCaseIdCommand,
        DisableCutscenesCommand,
        LoadCurrentCaseContextCommand,
        WaitForCurrentCaseLoadedCommand,
        AnalyticsOnboardingServiceInitCommand,
        OnboardingToMainMenuCommand,
        PreloadMainMenuAssetsCommand,
        LoadMainMenuSceneCommand,
        LoadMainMenuAudioCommand>();
}

}  // namespace tarnwick
