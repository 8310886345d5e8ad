/*
 * Declares the call that registers the frame's components, with the registry only
 * forward-declared.
 */
#pragma once

namespace tarnwick {

class TypeRegistry;

void RegisterFrameTypes(TypeRegistry& types);

}  // namespace tarnwick
