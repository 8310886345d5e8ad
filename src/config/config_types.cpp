/*
 * Adds `UIVersion` to the type registry that the caller passes in.
 */
#include "config/config_types.h"

#include "config/build/ui_version.h"
#include "engine/reflect/type_registry.h"

namespace tarnwick {

void RegisterConfigTypes(TypeRegistry& types) {
    types.Add<UIVersion>();
}

}  // namespace tarnwick
