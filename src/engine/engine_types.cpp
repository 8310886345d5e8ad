#include "engine/engine_types.h"

#include "engine/render/render_types.h"

namespace tarnwick {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterRenderTypes(types);
}

}  // namespace tarnwick
