/*
 * Declares the function that registers the map's component types.
 */
#pragma once

namespace tarnwick {

class TypeRegistry;

void RegisterSagaMapTypes(TypeRegistry& types);

}  // namespace tarnwick
