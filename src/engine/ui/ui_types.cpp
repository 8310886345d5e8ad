/*
 * Registers UI components with the type registry it is given; the bases Selectable and
 * TrackControl are not in the list, so a control derived from them needs its own entry.
 */
#include "engine/ui/ui_types.h"

#include "engine/reflect/type_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace tarnwick {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<BoxCollider, Button, EventSystem, EventTrigger, InputField, Scrollbar, ScrollRect, Slider, Toggle,
              ToggleGroup>();
}

}  // namespace tarnwick
