/*
 * Declares the function that adds the investigation's view types to a registry.
 */
#pragma once

namespace tarnwick {

class TypeRegistry;

void RegisterInvestigationTypes(TypeRegistry& types);

}  // namespace tarnwick
