#include "frame/views/screen_targets.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/selectable.h"

namespace tarnwick {

Rect ScreenTarget::ScreenRect() const {
    return Object ? ScreenRectOf(*Object) : Rect{};
}

void ScreenTarget::SetHeld(bool held) const {
    if (Object) {
        if (const auto control = Object->GetComponent<Selectable>()) {
            control->Interactable = !held;
        }
    }
    if (Hold) {
        Hold(held);
    }
}

ScreenTargets& ScreenTargets::Current() {
    return Engine::Get<ScreenTargets>();
}

void ScreenTargets::Register(std::string name, Ref<SceneObject> object, Delegate<bool> hold) {
    const bool holdAlone = !object;
    _targets.insert_or_assign(std::move(name), Entry{{std::move(object), std::move(hold)}, holdAlone});
}

ScreenTarget ScreenTargets::Find(std::string_view name) const {
    const auto entry = _targets.find(name);
    if (entry == _targets.end()) {
        return {};
    }
    const Entry& found = entry->second;
    if (found.holdAlone ? !found.target.Hold : !found.target.Object) {
        return {};
    }
    return found.target;
}

void ScreenTargets::SetHeld(std::string_view name, bool held) const {
    Find(name).SetHeld(held);
}

Rect ScreenRectOf(const SceneObject& object) {
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    const Ref<Camera> camera = canvas ? canvas->EventCamera() : Camera::Main();
    auto corners = object.transform.WorldCorners();
    for (Vec2& corner : corners) {
        corner = WorldToScreen(corner, camera);
    }
    return Rect::Around(corners);
}

}  // namespace tarnwick
