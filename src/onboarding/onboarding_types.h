#pragma once

namespace tarnwick {

class TypeRegistry;

/// The tutorial's and the store tutorial's components, which scenes name.
void RegisterOnboardingTypes(TypeRegistry& types);

}  // namespace tarnwick
