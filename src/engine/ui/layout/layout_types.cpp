/*
 * Adds the concrete layout components to the type registry in one call; their shared base classes
 * are not registered themselves.
 */
#include "engine/ui/layout/layout_types.h"

#include "engine/reflect/type_registry.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_group.h"

namespace tarnwick {

void RegisterLayoutTypes(TypeRegistry& types) {
    types.Add<LayoutElement, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, ContentSizeFitter,
              AspectRatioFitter>();
}

}  // namespace tarnwick
