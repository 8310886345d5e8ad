#include "core/scene/scene_object_extensions.h"

#include <algorithm>

#include "engine/text/unicode.h"

namespace tarnwick {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

/// Visits the node and its descendants, depth first, up to the first for which `visit` answers true.
Ref<SceneObject> VisitUntil(SceneObject& node, const std::function<bool(SceneObject&)>& visit) {
    if (visit(node)) {
        return &node;
    }
    for (const auto& child : node.ChildNodes()) {
        if (Ref<SceneObject> found = VisitUntil(*child, visit)) {
            return found;
        }
    }
    return {};
}

void SetBehavioursEnabled(SceneObject& node, bool enabled) {
    for (const Ref<Component>& component : node.GetComponents<Component>()) {
        if (component) {
            component->SetEnabled(enabled);
        }
    }
}

void DestroyChildrenLastFirst(SceneObject& node, void (SceneObject::*destroy)()) {
    const Objects children = node.Children();
    std::for_each(children.rbegin(), children.rend(), [&](const Ref<SceneObject>& child) {
        if (child) {
            std::invoke(destroy, *child);
        }
    });
}

}  // namespace

Ref<SceneObject> Search(SceneObject& target, std::string_view name) {
    return VisitUntil(target, [&](const SceneObject& node) { return node.name == name; });
}

Ref<SceneObject> SearchContains(SceneObject& target, std::string_view text) {
    return VisitUntil(target, [part = Unicode::ToLower(text)](const SceneObject& node) {
        return Unicode::ToLower(node.name).find(part) != std::string::npos;
    });
}

Objects FindChildrenWithTag(SceneObject& node, std::string_view tag) {
    Objects found;
    VisitUntil(node, [&](SceneObject& candidate) {
        if (&candidate != &node && candidate.HasTag(tag)) {
            found.emplace_back(&candidate);
        }
        return false;
    });
    return found;
}

Objects GetFullPath(SceneObject& node) {
    Objects path = node.Parent() ? GetFullPath(*node.Parent()) : Objects();
    path.emplace_back(&node);
    return path;
}

int GetActiveChildCount(const SceneObject& node) {
    return static_cast<int>(
        std::ranges::count_if(node.ChildNodes(), [](const auto& child) { return child->IsActiveInHierarchy(); }));
}

bool IsChildOf(const SceneObject& target, const SceneObject& parentToCheckFor) {
    return &target != &parentToCheckFor && target.IsUnder(parentToCheckFor);
}

bool IsParentOf(const SceneObject& target, const SceneObject& childToCheckFor) {
    return IsChildOf(childToCheckFor, target);
}

Vec2 GetWorldScale(const SceneObject& node) {
    return node.transform.ToWorld(node.transform.scale) - node.transform.Position();
}

void EnableAllBehaviours(SceneObject& node) {
    SetBehavioursEnabled(node, true);
}

void DisableAllBehaviours(SceneObject& node) {
    SetBehavioursEnabled(node, false);
}

void SetChildrenActive(SceneObject& node, bool active) {
    SetAllActive(node.Children(), active);
}

void SetAllActive(const Objects& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

void SetLayerRecursively(SceneObject& node, Layer layer) {
    VisitUntil(node, [&](SceneObject& object) {
        object.layer = layer;
        return false;
    });
}

void DestroyAllChildren(SceneObject& node) {
    DestroyChildrenLastFirst(node, &SceneObject::Destroy);
}

void DestroyAllChildrenImmediate(SceneObject& node) {
    DestroyChildrenLastFirst(node, &SceneObject::DestroyImmediately);
}

void ReparentAllChildren(SceneObject& node, const Ref<SceneObject>& parent) {
    if (parent.Get() == &node) {
        return;
    }
    for (const Ref<SceneObject>& child : node.Children()) {
        if (child) {
            child->SetParent(parent, Keep::WorldPlacement);
        }
    }
}

void UnparentAllChildren(SceneObject& node) {
    ReparentAllChildren(node, {});
}

}  // namespace tarnwick
