#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/object_source.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

/// Makes the objects, detached and asleep, with every field set. An error names the object and the field. A root
/// without a name takes `unnamedRoots`.
std::vector<std::unique_ptr<SceneObject>> BuildObjects(const std::vector<ObjectSource>& roots, LinkResolver& assets,
                                                       std::string_view unnamedRoots = {});

/// A detached copy of a live tree, which shares its assets.
std::unique_ptr<SceneObject> CopyObject(SceneObject& original);

/// Copies what a component lists in `Describe` to another of its class. References keep their targets.
void CopyFields(const Component& from, Component& to);

}  // namespace tarnwick
