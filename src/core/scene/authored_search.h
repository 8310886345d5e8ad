#pragma once

#include <string_view>

#include "engine/log.h"
#include "engine/reflect/type_id.h"
#include "engine/scene/world.h"

namespace tarnwick {

/// For a command that must reach what a scene has authored and has no injected view or signal to reach it by.
/// Finding nothing is logged as an error, since the command can then do nothing of its job.
template <class T>
Ref<T> FindAuthoredComponent(std::string_view seeker) {
    const Ref<T> found = FindComponent<T>();
    if (!found) {
        Log::Error("{} found no {} in the loaded scenes", seeker, TypeName<T>());
    }
    return found;
}

/// The same for an object by its name or path.
inline Ref<SceneObject> FindAuthoredObject(std::string_view nameOrPath, std::string_view seeker) {
    const Ref<SceneObject> found = FindObject(nameOrPath);
    if (!found) {
        Log::Error("{} found no object {} in the loaded scenes", seeker, nameOrPath);
    }
    return found;
}

}  // namespace tarnwick
