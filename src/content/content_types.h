/*
 * Declares the two functions that register this folder's types and bindables.
 */
#pragma once

namespace tarnwick {

class BindableTypes;
class TypeRegistry;

void RegisterContentTypes(TypeRegistry& types);
void RegisterContentBindables(BindableTypes& types);

}  // namespace tarnwick
