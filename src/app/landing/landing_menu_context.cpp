/*
 * Starts the landing menu's context, which binds a signal, a view with its mediator and a start
 * sequence. Assets, logo and audio are loaded before the transition in, and input is freed after
 * it. Notification permissions and ads come last, behind the steps that make the menu usable.
 */
#include "app/landing/landing_menu_context.h"

#include "content/commands/bundle_commands.h"
#include "economy/ads/ads_commands.h"
#include "frame/contexts/base_context.h"
#include "frame/lifecycle/recovery_commands.h"
#include "screens/landing/landing_commands.h"
#include "screens/landing/landing_menu.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/input/input_commands.h"

namespace tarnwick {
namespace {

/// The wiring of the landing menu.
class LandingMenuContext : public BaseContext {
public:
    using BaseContext::BaseContext;

private:
    // The start sequence is bound to run once, and a failing step leads to AbortStartupCommand.
    void MapBindings() override {
        BaseContext::MapBindings();
        Injections().BindSingletons<ShowLandingLogoSignal>();
        Mediations().Bind<LandingMenuView, LandingMenuMediator>();
        // clang-format off
        Commands().Bind<StartSignal>().InSequence().Once().OnFailure<AbortStartupCommand>().To<
            PreloadLandingMenuAssetsCommand,
            LoadLandingLogoCommand,
            LoadLandingMenuAudioCommand,
            TransitionInCommand,
            DisableGlobalInputBlockingCommand,
            TryNotificationPermissionsLandingMenuCommand,
            InitializeAdServiceCommand>();
        // clang-format on
    }
};

}  // namespace

void LandingMenuContextView::CreateContext() {
    StartContext<LandingMenuContext>();
}

}  // namespace tarnwick
