#include "app/startup/startup_context.h"

#include "analytics/player_commands.h"
#include "frame/contexts/base_context.h"
#include "frame/contexts/common_startup.h"
#include "frame/lifecycle/recovery_commands.h"
#include "screens/age_gate/age_gate_commands.h"
#include "screens/landing/splash_screen.h"
#include "ui_kit/flow/common_scene_commands.h"
#include "ui_kit/flow/flow_signals.h"
#include "ui_kit/flow/transition_commands.h"

namespace tarnwick {
namespace {

/// The first scene's context: it starts common start-up, and leaves for the landing menu when the splash is over.
class StartupContext : public BaseContext {
public:
    explicit StartupContext(Ref<ContextView> view) : BaseContext(std::move(view), Launching::ByHand) {}

private:
    void MapBindings() override {
        BaseContext::MapBindings();
        Mediations().Bind<SplashScreenView, SplashScreenMediator>();
        Injections().Bind<LoadAgeGateSceneSignal>().ToSingleton().Weak();
        Injections().Bind<LoadLandingMenuSceneSignal>().ToSingleton().Weak();
        BindChains(Commands());
        Launch();
    }

    static void BindChains(CommandBinder& commands) {
        commands.Bind<LoadAgeGateSceneSignal>().Once().OnFailure<AbortStartupCommand>().To<LoadAgeGateSceneCommand>();
        commands.Bind<LoadLandingMenuSceneSignal>()
            .Once()
            .OnFailure<AbortStartupCommand>()
            .To<LoadLandingMenuSceneCommand>();

        commands.Bind<StartSignal>()
            .OnFailure<AbortStartupCommand>()
            .To<TrackAppStartAnalyticsCommand, LoadLoadingScreenCommand, InvokeCommonStartupCommand>();

        // The transition needs the loading screen, so the first step waits for its load if that is still running.
        commands.Bind<SplashScreenCompletedSignal>()
            .InSequence()
            .Once()
            .OnFailure<AbortStartupCommand>()
            .To<LoadLoadingScreenCommand,
                TransitionOutCommand,
                WaitForCommonStartupCompleteCommand,
                AnalyticsOnboardingAppStartCommand,
                InitAgeGateCommand,
                AnalyticsLoadingTimeCommand>();
    }
};

}  // namespace

void StartupContextView::CreateContext() {
    StartContext<StartupContext>();
}

}  // namespace tarnwick
