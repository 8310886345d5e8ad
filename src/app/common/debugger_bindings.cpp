#if TARNWICK_DEBUGGER

#include "app/cheats/debug_contexts.h"
#include "app/common/common_bindings.h"
#include "cheats/cheat_signals.h"
#include "cheats/debug_context_commands.h"
#include "cheats/debugger_signals.h"
#include "cheats/gameplay_debugger_module.h"

namespace tarnwick {

void BindDebuggerSignals(Injector& injector) {
    injector.ShareSingletons<
        QuillDebuggerVisibleSignal,
        QuillDebuggerHiddenSignal,
        LoadLocalisationTestSignal,
        EnableUnrestrictedPickupsSignal>();
}

void BindDebuggerChains(CommandBinder& commands) {
    commands.Bind<LoadLocalisationTestSignal>().To<LoadLocalisationTestCommand>();
    // The general module flips it from any screen, and the next crime scene to be prepared reads it.
    commands.Bind<EnableUnrestrictedPickupsSignal>().To<EnableUnrestrictedPickupsCommand>();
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
