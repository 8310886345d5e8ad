#pragma once

namespace tarnwick {

class BindableTypes;
class TypeRegistry;

/// The analytics commands that the game modes' binding texts may name.
void RegisterAnalyticsBindables(BindableTypes& types);
/// The analytics' scene components.
void RegisterAnalyticsTypes(TypeRegistry& types);

}  // namespace tarnwick
