#pragma once

namespace tarnwick {

class TypeRegistry;

/// The views of the forensic kit, the laboratory and the suspects, and of their popups.
void RegisterSectionTypes(TypeRegistry& types);

}  // namespace tarnwick
