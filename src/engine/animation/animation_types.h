#pragma once

namespace tarnwick {

class TypeRegistry;

/// Lets data name the animator, and bundles hold its controllers.
void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace tarnwick
