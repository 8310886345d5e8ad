/*
 * Tells the debugger which components, command groups and modules exist. The debugger's own types
 * are registered first, then the cheats' components and commands, and the modules come last.
 */
#include "cheats/cheat_types.h"

#include "cheats/debugger_hooks.h"
#include "cheats/game_debugger_modules.h"
#include "cheats/key_chain_debug.h"
#include "cheats/kill.h"
#include "cheats/performance_debugger_module.h"
#include "cheats/subsystem_commands.h"
#include "debugger/cli_declarations.h"
#include "debugger/debugger_types.h"
#include "debugger/modules/fps_log.h"
#include "engine/reflect/type_registry.h"

namespace tarnwick {

void RegisterCheatTypes(TypeRegistry& types) {
    debugger::RegisterDebuggerTypes(types);
    types.Add<KILL, QuillDebuggerHooks>();

    debugger::CLITypes::Add("BuildInfo", &DeclareBuildInfoCommands);
    debugger::CLITypes::Add("ContentManager", &DeclareContentManagerCommands);
    debugger::CLITypes::Add("UIVersion", &DeclareVersionLabelCommands);
    debugger::CLITypes::Add("KeyChainDebug", &KeyChainDebug::DeclareCommands);

    // Taken by reference, so that the name and the flag below are set on the declared module class
    // itself; a copy would lose them.
    debugger::ModuleClass& perf =
        debugger::ModuleClasses::Declare<PerformanceDebuggerModule>("PerformanceDebuggerModule");
    perf.name = "perf";
    perf.autoLoad = true;
    DeclareGameDebuggerModules(types);
    debugger::DeclareProfilerModule();
    debugger::DeclareFrameRateModules();
}

}  // namespace tarnwick
