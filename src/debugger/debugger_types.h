#pragma once

namespace tarnwick {
class TypeRegistry;
}

namespace tarnwick::debugger {

/// Registers the debugger's components, and declares the library's commands, buttons and modules.
void RegisterDebuggerTypes(TypeRegistry& types);

}  // namespace tarnwick::debugger
