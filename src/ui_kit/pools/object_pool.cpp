/*
 * Keeps a list of instances for each pool type and lends out one that is inactive, or makes
 * another when there is none. Nothing records a loan: an instance is taken once its caller
 * activates it, and idle again once its `Reset` deactivates it. Until `CreatePool` has run for a
 * type, requests for it come back empty.
 */
#include "ui_kit/pools/object_pool.h"

#include <algorithm>

#include "core/extensions/list_extensions.h"
#include "engine/scene/template.h"

namespace tarnwick {

Ref<SceneObject> ObjectPool::ObjectPoolEntry::Grow() {
    if (!Prefab) {
        return {};
    }
    Ref<SceneObject> instance = Instantiate(Prefab);
    instance->SetActive(false);
    Pooled.push_back(instance);
    return instance;
}

Ref<SceneObject> ObjectPool::GetPooledObject(PoolType type) {
    if (!HasPool(type)) {
        return {};
    }
    ObjectPoolEntry& entry = _entries.at(type);
    // Drops the instances that were destroyed, which the search below must not call.
    std::erase(entry.Pooled, Ref<SceneObject>());
    ListExtensions::Shuffle(entry.Pooled);
    // Parents count too: an instance under an inactive parent is idle.
    const auto idle = std::ranges::find_if_not(entry.Pooled, &SceneObject::IsActiveInHierarchy);
    return idle == entry.Pooled.end() ? entry.Grow() : *idle;
}

void ObjectPool::ReturnToPool(PoolType type, const Ref<SceneObject>& object) {
    if (!object || !HasPool(type) || std::ranges::count(_entries.at(type).Pooled, object) == 0) {
        return;
    }
    if (const auto poolable = object->GetComponent<IPoolable>()) {
        poolable->Reset();
    }
}

void ObjectPool::CreatePool(PoolType type, const std::shared_ptr<Template>& prefab, int bufferCount) {
    // An existing pool keeps its prefab and instances, and the loop below adds none.
    const auto [entry, isNew] = _entries.try_emplace(type, ObjectPoolEntry{.Prefab = prefab});
    for (int made = 0; isNew && made < bufferCount; ++made) {
        entry->second.Grow();
    }
}

void ObjectPool::ReleasePool(PoolType type) {
    // Out of the map first, so the pool no longer exists while its instances are destroyed.
    const auto entry = _entries.extract(type);
    if (!entry) {
        return;
    }
    for (const Ref<SceneObject>& instance : entry.mapped().Pooled) {
        if (instance) {
            instance->DestroyImmediately();
        }
    }
}

void ObjectPool::ReleaseAll() {
    // Starts from the beginning each time, as every release removes the entry it was given.
    while (!_entries.empty()) {
        ReleasePool(_entries.begin()->first);
    }
}

void PlaceEffect(SceneObject& effect, const Ref<SceneObject>& container, Vec2 position) {
    if (container) {
        effect.SetParent(container, Keep::LocalPlacement);
    }
    effect.transform.rotation = 0;
    effect.transform.scale = {1, 1};
    // Set after the parent, which would otherwise shift the world position.
    effect.transform.SetPosition(position);
    effect.SetActive(true);
}

}  // namespace tarnwick
