#include "app/game_types.h"

#include "engine/engine.h"
#include "engine/engine_types.h"
#include "engine/reflect/type_registry.h"
#include "ui_kit/ui_kit_types.h"

namespace tarnwick {

void RegisterGameTypes() {
    TypeRegistry& types = Engine::Get<TypeRegistry>();
    RegisterEngineTypes(types);
    RegisterUiKitTypes(types);
}

}  // namespace tarnwick
