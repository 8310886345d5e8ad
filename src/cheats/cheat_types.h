#pragma once

namespace tarnwick {

class TypeRegistry;

/// Registers the debugger's and the cheats' components, and declares their commands, buttons and modules, in the
/// order in which the module manager takes them.
void RegisterCheatTypes(TypeRegistry& types);

}  // namespace tarnwick
