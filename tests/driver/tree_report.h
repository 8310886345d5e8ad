#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace tarnwick {

/// One indented line for the object and for each active descendant: its rectangle as in a screenshot, its components,
/// what it shows, and whether a control can be tapped.
std::string DescribeTree(const Ref<SceneObject>& object);

/// The same for every active root.
std::string DescribeWorld();

}  // namespace tarnwick
