#include "app/startup/startup_context.h"

#include "frame/contexts/base_context.h"
#include "frame/contexts/common_startup.h"
#include "frame/lifecycle/recovery_commands.h"
#include "screens/flow/flow_signals.h"
#include "screens/flow/transition_commands.h"

namespace tarnwick {
namespace {

/// The first scene's context: it starts common start-up, and leaves for the landing menu when the splash is over.
class StartupContext : public BaseContext {
public:
    explicit StartupContext(Ref<ContextView> view) : BaseContext(std::move(view), Launching::ByHand) {}

private:
    void MapBindings() override {
        BaseContext::MapBindings();
        Injections().Bind<LoadAgeGateSceneSignal>().ToSingleton().Weak();
        Injections().Bind<LoadLandingMenuSceneSignal>().ToSingleton().Weak();
        BindChains(Commands());
        Launch();
    }

    static void BindChains(CommandBinder& commands) {
        commands.Bind<StartSignal>().OnFailure<AbortStartupCommand>().To<InvokeCommonStartupCommand>();

        // The transition needs the loading screen, so the first step waits for its load if that is still running.
        commands.Bind<SplashScreenCompletedSignal>()
            .InSequence()
            .Once()
            .OnFailure<AbortStartupCommand>()
            .To<TransitionOutCommand, WaitForCommonStartupCompleteCommand>();
    }
};

}  // namespace

void StartupContextView::CreateContext() {
    StartContext<StartupContext>();
}

}  // namespace tarnwick
