/*
 * Start-up registration that ties the debugger's components and command declarations to the
 * engine's type registry and the CLI.
 */
#include "debugger/debugger_types.h"

#include "debugger/application_commands.h"
#include "debugger/cli_declarations.h"
#include "debugger/debugger.h"
#include "debugger/module_manager.h"
#include "debugger/modules/fps_overlays.h"
#include "debugger/modules/profiler.h"
#include "engine/reflect/type_registry.h"

namespace tarnwick::debugger {

void RegisterDebuggerTypes(TypeRegistry& types) {
    types.Add<Debugger, ModuleManager>();
    CLITypes::Add("CLI", [](CLIDeclarations& declare) {
        declare.Command({"help", "Lists all registered commands."}, &CLI::CommandHelp);
    });
    CLITypes::Add("ModuleManager", &ModuleManager::DeclareCommands);
    CLITypes::Add("ApplicationCommands", &ApplicationCommands::DeclareCommands);
    CLITypes::Add("GUIFPS", &GUIFPS::DeclareCommands);
    CLITypes::Add("GUIFPSGraph", &GUIFPSGraph::DeclareCommands);
}

// Must run before the module manager wakes, because RegisterModules makes instances only of the
// classes declared by then. Without this call there is no profiler module.
void DeclareProfilerModule() {
    ModuleClasses::Declare<Profiler>("Profiler");
}

}  // namespace tarnwick::debugger
