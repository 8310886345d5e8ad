/*
 * Keeps the scene's roots and drives component hooks from the engine's frame phases. Components
 * sit in `_components` in order of creation, with `_runsHooks` parallel to it and the lists in
 * `_hooked` holding positions in it. Update and late update first start what is pending, then run
 * their hook through those lists. Destruction is spread over the frame: doomed and dead things
 * collect in lists, and `RemoveDestroyed` empties these in the cleanup phase, closes the gaps in
 * `_components` and makes the positions stale.
 */
#include "engine/scene/world.h"

#include <bit>

#include "engine/log.h"

namespace tarnwick {
namespace {

/// Visits the active objects, depth first, until `visit` returns true.
template <class Visit>
bool AnyActive(const std::vector<std::unique_ptr<SceneObject>>& objects, const Visit& visit) {
    // An inactive object ends the descent there, so its whole subtree is passed over.
    return std::ranges::any_of(objects, [&](const auto& object) {
        return object->IsActiveInHierarchy() && (visit(*object) || AnyActive(object->ChildNodes(), visit));
    });
}

}  // namespace

World::World() {
    Engine::On(FramePhase::Update).Add(this, [this] {
        StartPending();
        RunHook(&Component::OnUpdate, Component::kIdleUpdate);
    });
    Engine::On(FramePhase::LateUpdate).Add(this, [this] {
        StartPending();
        RunHook(&Component::OnLateUpdate, Component::kIdleLateUpdate);
    });
    Engine::On(FramePhase::PostRender).Add(this, [this] {
        // Nothing is started here: a component that began to run after late update has 0 in
        // `_runsHooks` and is passed over until a later frame has started it.
        RunHook(&Component::OnPostRender, Component::kIdlePostRender);
    });
    Engine::On(FramePhase::Cleanup).Add(this, &World::RemoveDestroyed);
    Engine::OnPause().Add(this, [this](bool paused) { Notify([=](Component& c) { c.OnApplicationPause(paused); }); });
    Engine::OnFocus().Add(this, [this](bool focused) { Notify([=](Component& c) { c.OnApplicationFocus(focused); }); });
    Engine::OnQuit().Add(this, [this] { Notify([](Component& c) { c.OnApplicationQuit(); }); });
}

Ref<SceneObject> World::Adopt(std::unique_ptr<SceneObject> root) {
    const Ref<SceneObject> adopted = root.get();
    std::vector<std::unique_ptr<SceneObject>> roots;
    roots.push_back(std::move(root));
    AddScene(_currentSceneName, std::move(roots));
    return adopted;
}

void World::AddScene(const std::string& sceneName, std::vector<std::unique_ptr<SceneObject>> roots) {
    std::vector<Ref<Component>> waking;
    for (auto& root : roots) {
        root->_sceneName = sceneName;
        root->_isWorldRoot = true;
        // All roots enter the tree before the second loop wakes anything, so a creation hook can
        // find objects of a later root. Such a hook may also destroy components still waiting in
        // `waking`, hence the test of each `Ref` below.
        _roots.emplace_back(std::move(root))->PropagateActivation(waking);
    }
    ++_revision;
    for (const auto& component : waking) {
        if (component) {
            component->RefreshState();
        }
    }
}

void World::ReplaceScenes(const std::string& sceneName, std::vector<std::unique_ptr<SceneObject>> roots) {
    // An empty scene name marks a root that is kept across scenes.
    DestroyRoots([](const SceneObject& root) { return !root.SceneName().empty(); });
    _currentSceneName = sceneName;
    AddScene(sceneName, std::move(roots));
}

void World::RemoveScene(std::string_view sceneName) {
    DestroyRoots([name = std::string(sceneName)](const SceneObject& root) { return root.SceneName() == name; });
}

void World::Clear() {
    // Takes the last root afresh each time, so roots that go or arrive during a destruction do not
    // upset the loop.
    while (!_roots.empty()) {
        _roots.back()->DestroyImmediately();
    }
    RemoveDestroyed();
}

Ref<SceneObject> World::Find(std::string_view nameOrPath) const {
    const auto slash = nameOrPath.find('/');
    Ref<SceneObject> found;
    AnyActive(_roots, [&](SceneObject& object) {
        // "Panel/Title" compares "Panel" here and looks up "Title" below the match. Without a
        // slash, `npos` makes `substr` take the whole name. If the candidate is missing or
        // inactive, the search goes on to the next object of that name.
        if (object.name == nameOrPath.substr(0, slash)) {
            const auto candidate =
                slash == nameOrPath.npos ? Ref<SceneObject>(&object) : object.Find(nameOrPath.substr(slash + 1));
            found = candidate && candidate->IsActiveInHierarchy() ? candidate : nullptr;
        }
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<Ref<SceneObject>> World::FindAllWithTag(std::string_view tag) const {
    std::vector<Ref<SceneObject>> found;
    AnyActive(_roots, [&](SceneObject& object) {
        if (object.HasTag(tag)) {
            found.emplace_back(&object);
        }
        return false;
    });
    return found;
}

std::vector<SceneObject::Match> World::Search(SceneObject::Cast cast, Inactive inactive, bool firstOnly) const {
    std::vector<SceneObject::Match> matches;
    for (const auto& root : _roots) {
        root->Collect(cast, SceneObject::Scope::Down, inactive, firstOnly, matches);
    }
    return matches;
}

void World::DestroyRoots(const std::function<bool(const SceneObject&)>& shouldGo) {
    // A snapshot, because destroying a root changes `_roots`, and its hooks may take other roots
    // with it.
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : _roots) {
        roots.emplace_back(root.get());
    }
    for (const auto& root : roots) {
        if (root && shouldGo(*root)) {
            root->DestroyImmediately();
        }
    }
}

void World::Join(Component& component) {
    component._worldIndex = static_cast<std::uint32_t>(_components.size());
    _components.emplace_back(&component);
    _runsHooks.push_back(0);
}

// The loops over the components go by index, because a hook may create more of them.

void World::StartPending() {
    // Cleared before the loop, so that a component beginning to run meanwhile can set it again for
    // the next call.
    if (!std::exchange(_mayHaveUnstarted, false)) {
        return;
    }
    // Repeats until a pass starts nothing: if the start hook of component 5 switches on component
    // 2, the index is already past 2, and only another pass reaches it.
    for (bool anyStarted = true; anyStarted;) {
        anyStarted = false;
        for (std::size_t i = 0; i < _components.size(); ++i) {
            if (Component* component = _components[i].Get();
                component && component->_isRunning && !component->_isStarted) {
                // Marked before the hook runs, so no later pass starts it twice. The component is
                // not touched after `Run`, as its hook may destroy it.
                component->_isStarted = true;
                NoteRunning(*component);
                component->Run(&Component::OnStart);
                anyStarted = true;
            }
        }
    }
}

void World::RunHook(void (Component::*hook)(), std::uint8_t idle) {
    if (std::exchange(_hookedIsStale, false)) {
        for (std::vector<std::uint32_t>& list : _hooked) {
            list.clear();
        }
        _hookedCovers = 0;
    }
    // Looks only at components that joined since the last call. Bit n of `_idleHooks` belongs to
    // list n, so an `idle` of 2 selects list 1 below.
    for (; _hookedCovers < _components.size(); ++_hookedCovers) {
        if (const Component* component = _components[_hookedCovers].Get()) {
            for (std::size_t list = 0; list < _hooked.size(); ++list) {
                if ((component->_idleHooks & (1U << list)) == 0) {
                    _hooked[list].push_back(static_cast<std::uint32_t>(_hookedCovers));
                }
            }
        }
    }
    // Components that the hook creates have not started, and so have nothing to miss until they join.
    std::vector<std::uint32_t>& hooked = _hooked.at(static_cast<std::size_t>(std::countr_zero(idle)));
    std::size_t kept = 0;
    for (std::size_t i = 0; i < hooked.size(); ++i) {
        const std::uint32_t at = hooked[i];
        Component* component = _runsHooks[at] != 0 ? _components[at].Get() : nullptr;
        if (component) {
            component->Run(hook);
            if (_hookedIsStale) {
                break;  // The hook has cleared the world, and the component may be gone with it.
            }
        }
        // Compacts the list in place. An entry that is gone or not running stays, since it may run
        // later or is dropped by the next rebuild; one leaves only when its idle bit is found set
        // after a run.
        if (!component || (component->_idleHooks & idle) == 0) {
            hooked[kept++] = at;
        }
    }
    if (!_hookedIsStale) {
        hooked.resize(kept);
    }
}

void World::Notify(const std::function<void(Component&)>& notify) {
    // Goes over a copy, because a callback may create or remove components. Only the object's
    // activity counts here, not whether the component has started.
    for (const auto& component : std::vector(_components)) {
        if (component && component->Node().IsActiveInHierarchy()) {
            Guarded(component->Node().name, [&] { notify(*component); });
        }
    }
}

void World::RemoveDestroyed() {
    // Destroying may doom more, so this repeats until both lists are empty. `exchange` empties
    // each list first, which lets hooks append to it during the loop.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const auto& component : std::exchange(_doomedComponents, {})) {
            if (component) {
                component->DestroyImmediately();
            }
        }
        for (const auto& object : std::exchange(_doomedObjects, {})) {
            if (object) {
                object->DestroyImmediately();
            }
        }
    }
    if (!_deadObjects.empty() || !_deadComponents.empty()) {
        std::size_t kept = 0;
        // Closes the gaps while keeping the order: if the second of four is gone, positions 2 and
        // 3 become 1 and 2. `_worldIndex` and `_runsHooks` must move along, or `NoteRunning` would
        // write to another component's entry.
        for (std::size_t i = 0; i < _components.size(); ++i) {
            if (Component* component = _components[i].Get()) {
                component->_worldIndex = static_cast<std::uint32_t>(kept);
                if (kept != i) {
                    _runsHooks[kept] = _runsHooks[i];
                    _components[kept] = std::move(_components[i]);
                }
                ++kept;
            }
        }
        _components.resize(kept);
        _runsHooks.resize(kept);
        _hookedIsStale = true;
        // The member is already empty when the old contents are freed, so destructors do not meet
        // a half-destroyed list.
        std::exchange(_deadComponents, {});
        std::exchange(_deadObjects, {});
    }
}

}  // namespace tarnwick
