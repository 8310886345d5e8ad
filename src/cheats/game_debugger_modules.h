#pragma once

namespace tarnwick {

class TypeRegistry;

/// Declares the game's own debugger modules, in the order in which the module manager takes them, and registers the
/// components that their scenes name.
void DeclareGameDebuggerModules(TypeRegistry& types);

}  // namespace tarnwick
