/*
 * Declares the call that registers the UI components, with the registry only forward-declared.
 */
#pragma once

namespace tarnwick {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& types);

}  // namespace tarnwick
