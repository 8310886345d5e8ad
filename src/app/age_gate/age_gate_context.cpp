/*
 * Wires the age gate scene. AgeGateContextView starts the context, whose bindings pair the view
 * with its mediator, tie StartSignal to the opening steps and tie ExitAgeGateSignal to the steps
 * for leaving.
 */
#include "app/age_gate/age_gate_context.h"

#include "analytics/player_commands.h"
#include "content/commands/bundle_commands.h"
#include "frame/contexts/base_context.h"
#include "frame/lifecycle/recovery_commands.h"
#include "screens/age_gate/age_gate_commands.h"
#include "screens/age_gate/age_gate_screen.h"
#include "ui_kit/flow/flow_signals.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/input/input_commands.h"

namespace tarnwick {
namespace {

/// The wiring of the age gate.
class AgeGateContext : public BaseContext {
public:
    using BaseContext::BaseContext;

private:
    void MapBindings() override {
        BaseContext::MapBindings();
        Mediations().Bind<AgeGateView, AgeGateMediator>();
        // clang-format off
        Commands().Bind<StartSignal>().InSequence().To<
            PreloadLandingMenuAssetsCommand,
            TransitionInCommand,
            DisableGlobalInputBlockingCommand>();
        // The exit comes before its analytics command, and AbortStartupCommand is bound as the
        // answer to a failure in this chain. The opening chain above has no such handler.
        Commands().Bind<ExitAgeGateSignal>().InSequence().OnFailure<AbortStartupCommand>().To<
            ExitAgeGateCommand,
            AnalyticsAgeGateCommand>();
        // clang-format on
    }
};

}  // namespace

void AgeGateContextView::CreateContext() {
    StartContext<AgeGateContext>();
}

}  // namespace tarnwick
