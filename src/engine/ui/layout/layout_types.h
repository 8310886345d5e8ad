/*
 * Lets callers register the layout components without including their headers.
 */
#pragma once

namespace tarnwick {

class TypeRegistry;

void RegisterLayoutTypes(TypeRegistry& types);

}  // namespace tarnwick
