/*
 * Clears the running world in a routine: it destroys the active root objects outside its own tree,
 * unloads unused assets, gives back free memory and destroys its own node last, since the routine
 * belongs to it.
 */
#include "cheats/kill.h"

#include "debugger/modules/profiler.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"

namespace tarnwick {

void KILL::OnStart() {
    StartRoutine(TearDown());
}

Routine KILL::TearDown() {
    co_await EndOfFrame();
    // Collected first, so that destroying objects cannot disturb the walk over the roots.
    std::vector<Ref<SceneObject>> doomed;
    for (const auto& root : Engine::Get<World>().Roots()) {
        if (!Node().IsUnder(*root) && root->IsActiveSelf()) {
            doomed.emplace_back(root.get());
        }
    }
    for (const Ref<SceneObject>& object : doomed) {
        if (object) {
            object->Destroy();
        }
    }
    co_await EndOfFrame();
    co_await Resources::UnloadUnusedAssets();
    co_await EndOfFrame();
    debugger::GiveBackFreeMemory();
    Node().Destroy();
}

}  // namespace tarnwick
