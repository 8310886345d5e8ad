#pragma once

#include <string>
#include <vector>

#include "engine/reflect/json.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Adds a component of the original's class, which the `TypeRegistry` must know, with the values that it lists in
/// `Describe`. An empty destination gives an empty result.
Ref<Component> CopyComponentTo(const Component& original, const Ref<SceneObject>& destination);

template <std::derived_from<Component> T>
Ref<T> CopyComponentTo(const T& original, const Ref<SceneObject>& destination) {
    return CopyComponentTo(static_cast<const Component&>(original), destination).template As<T>();
}

/// One result for each destination.
template <std::derived_from<Component> T>
std::vector<Ref<T>> CopyComponentToMultiple(const T& original, const std::vector<Ref<SceneObject>>& destinations) {
    std::vector<Ref<T>> copies;
    for (const Ref<SceneObject>& destination : destinations) {
        copies.push_back(CopyComponentTo(original, destination));
    }
    return copies;
}

/// With `RequireReceiver`, a message that no component takes is logged as an error.
enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

/// Calls a method by name on the node's components when the frame ends, unless the node is gone by then.
void SendMessageDelayed(Ref<SceneObject> node, std::string message, Json param = {},
                        SendMessageOptions options = SendMessageOptions::RequireReceiver);

}  // namespace tarnwick
