#pragma once

namespace tarnwick {

class TypeRegistry;

/// The components of the popup layer, the generic popup, info bubbles and pools.
void RegisterPopupTypes(TypeRegistry& types);

}  // namespace tarnwick
