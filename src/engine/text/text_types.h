#pragma once

namespace tarnwick {

class TypeRegistry;

/// Also lets data name the theme's colours.
void RegisterTextTypes(TypeRegistry& types);

}  // namespace tarnwick
