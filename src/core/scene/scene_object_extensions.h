#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// Searches and bulk changes of the hierarchy, beyond what `SceneObject` offers itself. Searches go depth first.
namespace tarnwick {

template <class T>
Ref<T> GetOrAddComponent(SceneObject& node) {
    const Ref<T> existing = node.GetComponent<T>();
    return existing ? existing : node.AddComponent<T>();
}

/// The nearest ancestor's component; unlike `GetComponentInParent`, never the node's own.
template <class T>
Ref<T> GetComponentInParents(const SceneObject& node) {
    return node.Parent() ? node.Parent()->GetComponentInParent<T>() : Ref<T>();
}

template <class T>
Ref<T> GetComponentInDirectParent(const SceneObject& node) {
    return node.Parent() ? node.Parent()->GetComponent<T>() : Ref<T>();
}

/// The first object of that name, starting with `target` itself.
Ref<SceneObject> Search(SceneObject& target, std::string_view name);
/// The same for a part of the name, in any letter case.
Ref<SceneObject> SearchContains(SceneObject& target, std::string_view text);
/// Descendants at any depth, never the node itself.
std::vector<Ref<SceneObject>> FindChildrenWithTag(SceneObject& node, std::string_view tag);
/// From the root down to the node.
std::vector<Ref<SceneObject>> GetFullPath(SceneObject& node);
int GetActiveChildCount(const SceneObject& node);

/// At any depth; no object is its own child or parent.
bool IsChildOf(const SceneObject& target, const SceneObject& parentToCheckFor);
bool IsParentOf(const SceneObject& target, const SceneObject& childToCheckFor);

/// The local scale mapped to world space as a direction.
Vec2 GetWorldScale(const SceneObject& node);

/// The node's own components, not its children's.
void EnableAllBehaviours(SceneObject& node);
void DisableAllBehaviours(SceneObject& node);
/// The direct children.
void SetChildrenActive(SceneObject& node, bool active);
/// Empty entries are skipped.
void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active);
void SetLayerRecursively(SceneObject& node, Layer layer);

/// The children stay until the frame ends.
void DestroyAllChildren(SceneObject& node);
void DestroyAllChildrenImmediate(SceneObject& node);
/// The children keep their order and their place in the world.
void ReparentAllChildren(SceneObject& node, const Ref<SceneObject>& parent);
void UnparentAllChildren(SceneObject& node);

}  // namespace tarnwick
