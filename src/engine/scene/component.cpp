/*
 * Moves a component through its life and calls the hooks that are due. RefreshState compares what
 * the flags and the object's activity call for with what has already run; SetEnabled and Finish
 * change a flag and leave the rest to it. Destroy queues the component with the world, while
 * DestroyImmediately finishes and detaches it on the spot.
 */
#include "engine/scene/component.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/world.h"

namespace tarnwick {

SceneObject& Component::Node() const {
    if (!_object) {
        throw MissingObjectError(TypeName<SceneObject>());
    }
    return *_object;
}

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    // Before creation only the flag is kept; RefreshState reads it once the object becomes active.
    if (_isCreated) {
        RefreshState();
    }
}

void Component::Destroy() {
    Engine::Get<World>()._doomedComponents.emplace_back(this);
}

void Component::DestroyImmediately() {
    if (_isFinished) {
        return;
    }
    Finish();
    Expire();
    auto& siblings = Node()._components;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    World& world = Engine::Get<World>();
    // Moved out before the erase, which would otherwise delete the component while this method is
    // still running on it.
    world._deadComponents.push_back(std::move(*self));
    siblings.erase(self);
    ++world._revision;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_isFinished || !Node().IsActiveInHierarchy()) {
        Log::Info("{} on {} is inactive and starts no routine", TypeName(typeid(*this)), Node().Path());
        return {};
    }
    return _routines.Start(std::move(routine));
}

void Component::Run(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        Log::Error("{} on {}: {}", TypeName(typeid(*this)), Node().Path(), error.what());
    }
}

void Component::RefreshState() {
    if (!_isCreated && !_isFinished && _object->IsActiveInHierarchy()) {
        _isCreated = true;
        _needsDestructionHook = true;
        Engine::Get<World>().Join(*this);
        Run(&Component::OnCreated);
    }
    // Asked anew, because OnCreated may have deactivated the object or finished this component.
    const bool isActive = !_isFinished && _object->IsActiveInHierarchy();
    // The new state is stored before the hook runs, so a hook that leads back here does not set
    // off the same change twice.
    if (const bool shouldRun = isActive && _isEnabled; std::exchange(_isRunning, shouldRun) != shouldRun) {
        World& world = Engine::Get<World>();
        if (_isCreated) {
            world.NoteRunning(*this);
        }
        if (shouldRun && !_isStarted) {
            world._mayHaveUnstarted = true;
        }
        Run(shouldRun ? &Component::OnEnabled : &Component::OnDisabled);
    }
    if (!_object->IsActiveInHierarchy()) {
        StopAllRoutines();
    }
}

void Component::Finish() {
    if (std::exchange(_isFinished, true)) {
        return;
    }
    // With the flag set this counts as inactive, so a running component gets OnDisabled before
    // OnDestroyed.
    RefreshState();
    if (_needsDestructionHook) {
        Run(&Component::OnDestroyed);
    }
    StopAllRoutines();
}

}  // namespace tarnwick
