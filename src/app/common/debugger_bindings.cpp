#if TARNWICK_DEBUGGER

#include "app/cheats/debug_contexts.h"
#include "app/common/common_bindings.h"
#include "cheats/cheat_signals.h"
#include "cheats/debug_context_commands.h"
#include "cheats/debugger_signals.h"
#include "cheats/gameplay_debugger_module.h"
#include "cheats/test_popups_command.h"

namespace tarnwick {

void BindDebuggerSignals(Injector& injector) {
    injector.ShareSingletons<
        QuillDebuggerVisibleSignal,
        QuillDebuggerHiddenSignal,
        LoadLocalisationTestSignal,
        EnableUnrestrictedPickupsSignal,
        TestPopupsSignal>();
}

void BindDebuggerChains(CommandBinder& commands) {
    commands.Bind<LoadLocalisationTestSignal>().To<LoadLocalisationTestCommand>();
    // The general module flips it from any screen, and the next crime scene to be prepared reads it.
    commands.Bind<EnableUnrestrictedPickupsSignal>().To<EnableUnrestrictedPickupsCommand>();
    // Here the popup display of the common views is registered with the manager, so the popups can show and close.
    commands.Bind<TestPopupsSignal>().To<TestPopupsCommand>();
}

void BindDebuggerStartup(Chain& afterCommonStartup) {
    afterCommonStartup
        .To<LoadQuillDebuggerHooksCommand,
            LoadAccountDebuggerCommand,
            LoadOnboardingDebuggerCommand,
            LoadScreenDebugContextsCommand>();
}

}  // namespace tarnwick

#endif
