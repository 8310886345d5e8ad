#pragma once

namespace tarnwick {

class TypeRegistry;

/// Makes the engine's components, records and kinds of asset known to the run.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace tarnwick
