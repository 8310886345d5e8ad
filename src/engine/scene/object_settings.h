#pragma once

namespace tarnwick {

class Json;
class SceneObject;

/// Applies the keys of an authored object that are its own: "rect", "scale", "active" and so on. Throws `JsonError`.
void ApplyObjectSettings(SceneObject& object, const Json& settings);

}  // namespace tarnwick
