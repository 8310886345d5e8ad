#if TARNWICK_DEBUGGER

#include "app/common/common_bindings.h"
#include "cheats/debug_context_commands.h"
#include "cheats/debugger_signals.h"

namespace tarnwick {

void BindDebuggerSignals(Injector& injector) {
    injector.ShareSingletons<QuillDebuggerVisibleSignal, QuillDebuggerHiddenSignal, LoadLocalisationTestSignal>();
}

void BindDebuggerChains(CommandBinder& commands) {
    commands.Bind<LoadLocalisationTestSignal>().To<LoadLocalisationTestCommand>();
}

void BindDebuggerStartup(Chain& afterCommonStartup) {
    afterCommonStartup.To<LoadQuillDebuggerHooksCommand>();
}

}  // namespace tarnwick

#endif
