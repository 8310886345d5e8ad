/*
 * Registers the text component and connects the theme's colour names to the engine's lookup.
 */
#include "engine/text/text_types.h"

#include "engine/reflect/type_registry.h"
#include "engine/text/text.h"
#include "engine/text/theme.h"

namespace tarnwick {

void RegisterTextTypes(TypeRegistry& types) {
    types.Add<Text>();
    Theme::ServeColorNames();
}

}  // namespace tarnwick
