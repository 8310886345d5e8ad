#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Confines the drawing and the hits of everything on and under its object to the object's upright bounds.
/// A nested canvas that overrides its sorting escapes it.
class Mask : public Component {};

}  // namespace tarnwick
