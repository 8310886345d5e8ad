#pragma once

namespace tarnwick {

class TypeRegistry;

/// Lets data name the drawing components, and bundles hold pictures.
void RegisterRenderTypes(TypeRegistry& types);

}  // namespace tarnwick
