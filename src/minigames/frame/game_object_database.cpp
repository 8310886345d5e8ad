/*
 * Maps keys to scene objects, refusing to replace one that is still alive.
 */
#include "minigames/frame/game_object_database.h"

namespace tarnwick {

void GameObjectDatabase::Register(const std::string& key, const Ref<SceneObject>& object) {
    if (GetObject(key)) {
        throw std::invalid_argument("An object is already registered as " + key);
    }
    // Assignment, not insertion, so a leftover entry whose reference is empty gets overwritten.
    _objects[key] = object;
}

Ref<SceneObject> GameObjectDatabase::GetObject(const std::string& key) const {
    const auto entry = _objects.find(key);
    return entry == _objects.end() ? nullptr : entry->second;
}

}  // namespace tarnwick
