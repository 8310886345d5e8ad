#include "app/game_types.h"

#include "engine/engine.h"
#include "engine/engine_types.h"
#include "engine/reflect/type_registry.h"

namespace tarnwick {

void RegisterGameTypes() {
    TypeRegistry& types = Engine::Get<TypeRegistry>();
    RegisterEngineTypes(types);
}

}  // namespace tarnwick
