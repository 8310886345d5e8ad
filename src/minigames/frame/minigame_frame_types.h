/*
 * Declares the two registration functions for the parts around a running game.
 */
#pragma once

namespace tarnwick {

class BindableTypes;
class TypeRegistry;

void RegisterMinigameFrameTypes(TypeRegistry& types);
void RegisterMinigameFrameBindables(BindableTypes& types);

}  // namespace tarnwick
