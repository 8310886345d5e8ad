/*
 * Declares the registration of the configuration types, with `TypeRegistry` only forward-declared.
 */
#pragma once

namespace tarnwick {

class TypeRegistry;

void RegisterConfigTypes(TypeRegistry& types);

}  // namespace tarnwick
