/*
 * Declares one free function that works on the caller's TypeRegistry, passed by mutable reference.
 */
#pragma once

namespace tarnwick {

class TypeRegistry;

void RegisterCaseTypes(TypeRegistry& types);

}  // namespace tarnwick
