/*
 * Declares the screens' registration call against a forward-declared registry.
 */
#pragma once

namespace tarnwick {

class TypeRegistry;

void RegisterScreenTypes(TypeRegistry& types);

}  // namespace tarnwick
