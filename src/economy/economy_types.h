/*
 * Declares the single call that registers the economy's types.
 */
#pragma once

namespace tarnwick {

class TypeRegistry;

void RegisterEconomyTypes(TypeRegistry& types);

}  // namespace tarnwick
