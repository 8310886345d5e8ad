#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/ref.h"
#include "engine/reflect/enum_names.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"

namespace tarnwick {

class Component;

enum class Layer { Default, UI, Hit };
TARNWICK_ENUM(Layer, Default, UI, Hit);

/// Whether a search also looks at objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };

/// What stays as it is when an object gets another parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// A node of the scene: a name, a rectangle, components and ordered children. Later siblings are drawn in front.
/// Its parent owns it, or the `World` if it is a root; everyone else holds a `Ref`.
class SceneObject final : public Tracked {
public:
    /// A detached object, whose components sleep until a tree that holds it is adopted by the world.
    explicit SceneObject(std::string objectName);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    /// Makes an empty, active object: the last child of `parent`, or a root of the current scene.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = {});

    std::string name;
    std::vector<std::string> tags;
    Layer layer = Layer::Default;
    Transform transform{*this};

    bool HasTag(std::string_view tag) const;
    /// The names from the root down, joined by "/".
    std::string Path() const;

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Deactivating also stops the routines of the object's and its descendants' components.
    void SetActive(bool active);

    /// For a creation hook that relies on the objects below it: runs their creation hooks now if they are still due.
    void WakeTree() const;

    Ref<SceneObject> Parent() const { return _parent; }
    Ref<SceneObject> Root();
    /// A snapshot, so the loop over it may move or destroy children.
    std::vector<Ref<SceneObject>> Children() const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when out of range.
    Ref<SceneObject> Child(int index) const;
    /// The descendant at a path such as "Panel/Title", active or not; empty if there is none.
    Ref<SceneObject> Find(std::string_view path) const;
    /// True for the object itself too.
    bool IsUnder(const SceneObject& ancestor) const;

    /// Becomes the last child of `parent`, or a root if that is empty. Throws if that would make a cycle.
    void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::WorldPlacement);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Lets the whole hierarchy of this object's root survive the replacement of scenes.
    void KeepAcrossScenes();
    /// The scene of its root; empty if that is kept across scenes.
    const std::string& SceneName() const;

    /// Destroys it with its descendants when the frame ends.
    void Destroy();
    /// Destroys it now. The memory stays until the frame ends, so its own code may be running.
    void DestroyImmediately();

    /// On an active object the component is created and enabled within this call.
    template <class T>
    Ref<T> AddComponent() {
        auto component = std::make_unique<T>();
        const Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }
    /// For a component whose fields are already set.
    void Attach(std::unique_ptr<Component> component);

    // `T` is a component class, a base of one or an interface. Searches go depth first and start at this object.
    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Scope::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Scope::Self, Inactive::Include);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Scope::Down, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Scope::Down, inactive);
    }
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Include) const {
        return First<T>(Scope::Up, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(Inactive inactive = Inactive::Include) const {
        return All<T>(Scope::Up, inactive);
    }

    // For the engine's own walks over the tree, during which nothing may change it.
    SceneObject* ParentNode() const { return _parent; }
    const std::vector<std::unique_ptr<SceneObject>>& ChildNodes() const { return _children; }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// Adds a detached tree as the last child. If this object is active, the tree wakes, parents first.
    Ref<SceneObject> Adopt(std::unique_ptr<SceneObject> child);

private:
    friend class Component;
    friend class World;

    enum class Scope { Self, Down, Up };
    using Cast = void* (*)(Component*);
    struct Match {
        void* target;
        const Tracked* component;
    };

    template <class T>
    static void* CastTo(Component* component) {
        return dynamic_cast<T*>(component);
    }
    template <class T>
    static std::vector<Ref<T>> RefsTo(const std::vector<Match>& matches) {
        std::vector<Ref<T>> refs;
        for (const Match& match : matches) {
            refs.emplace_back(static_cast<T*>(match.target), *match.component);
        }
        return refs;
    }
    template <class T>
    static Ref<T> RefToFirst(const std::vector<Match>& matches) {
        return matches.empty() ? Ref<T>() : Ref<T>(static_cast<T*>(matches[0].target), *matches[0].component);
    }
    template <class T>
    Ref<T> First(Scope scope, Inactive inactive) const {
        return RefToFirst<T>(Search(&CastTo<T>, scope, inactive, true));
    }
    template <class T>
    std::vector<Ref<T>> All(Scope scope, Inactive inactive) const {
        return RefsTo<T>(Search(&CastTo<T>, scope, inactive, false));
    }

    std::vector<Match> Search(Cast cast, Scope scope, Inactive inactive, bool firstOnly) const;
    void Collect(Cast cast, Scope scope, Inactive inactive, bool firstOnly, std::vector<Match>& matches) const;
    std::vector<Ref<Component>> ComponentsOfTree() const;
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void RefreshActivation();
    void PropagateActivation(std::vector<Ref<Component>>& affected);
    void ExpireTree();

    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _sceneName;
    bool _isWorldRoot = false;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isBeingDestroyed = false;
};

}  // namespace tarnwick
