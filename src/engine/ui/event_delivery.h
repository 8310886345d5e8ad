#pragma once

#include <vector>

#include "engine/log.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// The object's active and enabled components that implement `Handler`.
template <class Handler>
std::vector<Ref<Component>> HandlersOf(const Ref<SceneObject>& object) {
    std::vector<Ref<Component>> handlers;
    if (object) {
        for (const auto& component : object->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
                handlers.emplace_back(component.get());
            }
        }
    }
    return handlers;
}

/// The nearest object, from this one upwards, that would receive the event; empty if none would.
template <class Handler>
Ref<SceneObject> FindHandler(Ref<SceneObject> object) {
    while (object && HandlersOf<Handler>(object).empty()) {
        object = object->Parent();
    }
    return object;
}

/// Calls the object's handlers, all of them even if an earlier one hides the object.
template <class Handler, class... Args>
void Deliver(const Ref<SceneObject>& object, void (Handler::*method)(Args&...), Args&... args) {
    for (const Ref<Component>& component : HandlersOf<Handler>(object)) {
        if (auto* handler = dynamic_cast<Handler*>(component.Get())) {
            Guarded(component->Node().name, [&] { (handler->*method)(args...); });
        }
    }
}

}  // namespace tarnwick
