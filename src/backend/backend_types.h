/*
 * Declares the backend's type registration, needing just a forward-declared registry.
 */
#pragma once

namespace tarnwick {

class TypeRegistry;

void RegisterBackendTypes(TypeRegistry& types);

}  // namespace tarnwick
