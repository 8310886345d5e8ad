#pragma once

namespace tarnwick {
class TypeRegistry;
}

namespace tarnwick::debugger {

/// Registers the debugger's components, and declares the library's static commands and buttons.
void RegisterDebuggerTypes(TypeRegistry& types);
/// Declares the profiler module to the module manager.
void DeclareProfilerModule();

}  // namespace tarnwick::debugger
