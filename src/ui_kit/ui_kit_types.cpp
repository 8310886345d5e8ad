#include "ui_kit/ui_kit_types.h"

#include "engine/reflect/type_registry.h"
#include "ui_kit/custom_scroll_rect.h"
#include "ui_kit/tween/tween_group.h"

namespace tarnwick {

void RegisterUiKitTypes(TypeRegistry& types) {
    types.Add<CustomScrollRect, TweenData, TweenGroup>();
}

}  // namespace tarnwick
