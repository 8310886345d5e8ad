#pragma once

namespace tarnwick {

class BindableTypes;
class TypeRegistry;

/// The tiles-swap types that scenes and templates name.
void RegisterTilesSwapTypes(TypeRegistry& types);
/// Those that its binding texts name.
void RegisterTilesSwapBindables(BindableTypes& types);

}  // namespace tarnwick
