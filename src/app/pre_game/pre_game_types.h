#pragma once

namespace tarnwick {

class TypeRegistry;

/// The pre-game screen's root, and the partner selector that its scene holds.
void RegisterPreGameTypes(TypeRegistry& types);

}  // namespace tarnwick
