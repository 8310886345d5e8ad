/*
 * Adds the hooks component to the debugger's own node and then injects it, because the hooks stay
 * idle until injection has finished.
 */
#include "cheats/debug_context_commands.h"

#include "cheats/debugger_hooks.h"
#include "debugger/debugger.h"

namespace tarnwick {

void LoadQuillDebuggerHooksCommand::Execute() {
    debugger::Debugger* host = debugger::Debugger::Instance();
    if (!host) {
        return;
    }
    const Ref<QuillDebuggerHooks> hooks = host->Node().AddComponent<QuillDebuggerHooks>();
    GetInjector()->InjectInto(*hooks);
}

}  // namespace tarnwick
