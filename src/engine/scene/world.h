#pragma once

#include <array>

#include "engine/engine.h"
#include "engine/event/event.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Every object of the loaded scenes, and the running of their components' hooks: `Engine::Get<World>()`.
class World : public Tracked {
public:
    World();

    /// Adds a detached tree as a root of the current scene. It wakes within this call, parents first.
    Ref<SceneObject> Adopt(std::unique_ptr<SceneObject> root);
    /// Adds the roots of a loaded scene, which all exist before any of them wakes.
    void AddScene(const std::string& sceneName, std::vector<std::unique_ptr<SceneObject>> roots);
    /// The same, after destroying every root that is not kept across scenes. The scene becomes the current one.
    void ReplaceScenes(const std::string& sceneName, std::vector<std::unique_ptr<SceneObject>> roots);
    /// Destroys the scene's roots at once.
    void RemoveScene(std::string_view sceneName);
    const std::string& CurrentSceneName() const { return _currentSceneName; }
    /// Raised with a scene's name once a load has woken its objects, whether it replaced the others or was added.
    Event<std::string>& SceneLoaded() { return _sceneLoaded; }
    /// Destroys everything.
    void Clear();

    // Searches go through the roots in the order of their arrival, depth first.
    /// An active object by its name, or by a path that starts with one.
    Ref<SceneObject> Find(std::string_view nameOrPath) const;
    std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag) const;
    template <class T>
    Ref<T> FindComponent(Inactive inactive = Inactive::Skip) const {
        return SceneObject::RefToFirst<T>(Search(&SceneObject::CastTo<T>, inactive, true));
    }
    template <class T>
    std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) const {
        return SceneObject::RefsTo<T>(Search(&SceneObject::CastTo<T>, inactive, false));
    }

    /// For walks over the tree, during which nothing may change it.
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }
    /// Changes whenever an active object or component is added, moved in the tree, switched or removed.
    std::uint64_t Revision() const { return _revision; }

private:
    friend class Component;
    friend class SceneObject;

    std::vector<SceneObject::Match> Search(SceneObject::Cast cast, Inactive inactive, bool firstOnly) const;
    void DestroyRoots(const std::function<bool(const SceneObject&)>& shouldGo);
    void Join(Component& component);
    /// After the component has begun or stopped running, or has started.
    void NoteRunning(const Component& component) {
        _runsHooks[component._worldIndex] = component._isRunning && component._isStarted;
    }
    void StartPending();
    /// Runs `hook` on every running component but those whose class leaves it as it is (`idle`).
    void RunHook(void (Component::*hook)(), std::uint8_t idle);
    void Notify(const std::function<void(Component&)>& notify);
    void RemoveDestroyed();

    std::vector<std::unique_ptr<SceneObject>> _roots;
    std::string _currentSceneName = "Untitled";
    std::uint64_t _revision = 0;
    Event<std::string> _sceneLoaded;
    /// In the order of their creation.
    std::vector<Ref<Component>> _components;
    /// Whether each of `_components` is running and has started, and so gets the frame's hooks. A still screen's
    /// frame passes over the switched-off components here, without reaching into each of them.
    std::vector<std::uint8_t> _runsHooks;
    /// For each of the three frame hooks, where in `_components` are those but the ones whose class leaves it as it
    /// is, in the same order, so that a still screen's frame does not look at every component three times. A hook's
    /// run drops from its list the components found to leave it; the components that came since join before it runs.
    std::array<std::vector<std::uint32_t>, 3> _hooked;
    /// How many of `_components` the lists have looked at.
    std::size_t _hookedCovers = 0;
    /// Whether `_components` has lost some, so that the lists point at the wrong places.
    bool _hookedIsStale = false;
    /// Whether a component may have begun to run without having started yet: a still screen has none, and each frame
    /// then spares a look at every component.
    bool _mayHaveUnstarted = false;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<std::unique_ptr<SceneObject>> _deadObjects;
    std::vector<std::unique_ptr<Component>> _deadComponents;
};

/// The first active object with this name, or at a path that starts with it.
inline Ref<SceneObject> FindObject(std::string_view nameOrPath) {
    return Engine::Get<World>().Find(nameOrPath);
}

/// The first component of a class or interface in any loaded scene.
template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    return Engine::Get<World>().FindComponent<T>(inactive);
}

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    return Engine::Get<World>().FindComponents<T>(inactive);
}

}  // namespace tarnwick
