#include "app/startup/startup_context.h"

#include "frame/contexts/base_context.h"
#include "frame/contexts/common_startup.h"
#include "frame/lifecycle/recovery_commands.h"

namespace tarnwick {
namespace {

/// The first scene's context: it starts common start-up, and leaves for the landing menu when the splash is over.
class StartupContext : public BaseContext {
public:
    explicit StartupContext(Ref<ContextView> view) : BaseContext(std::move(view), Launching::ByHand) {}

private:
    void MapBindings() override {
        BaseContext::MapBindings();
        BindChains(Commands());
        Launch();
    }

    static void BindChains(CommandBinder& commands) {
        commands.Bind<StartSignal>().OnFailure<AbortStartupCommand>().To<InvokeCommonStartupCommand>();
    }
};

}  // namespace

void StartupContextView::CreateContext() {
    StartContext<StartupContext>();
}

}  // namespace tarnwick
