#pragma once

namespace tarnwick {

class TypeRegistry;

/// The components of the forensic games and of the frame around them.
void RegisterForensicTypes(TypeRegistry& types);

}  // namespace tarnwick
