/*
 * Declares the two functions that register the minigame's types and bindables.
 */
#pragma once

namespace tarnwick {

class BindableTypes;
class TypeRegistry;

void RegisterHiddenObjectTypes(TypeRegistry& types);
void RegisterHiddenObjectBindables(BindableTypes& types);

}  // namespace tarnwick
