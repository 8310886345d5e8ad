#pragma once

#include "engine/scene/scene_object.h"

namespace tarnwick {

class Fields;

/// A behaviour attached to a scene object.
///
/// Its hooks run in this order: `OnCreated` when the object first becomes active, after the authored fields are set;
/// `OnEnabled`; `OnStart` before its first update; then the hooks of each frame while it is active and enabled.
/// An exception ends one hook and is logged.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;

    /// Lists the authored fields. An override calls its base first.
    virtual void Describe(Fields&) {}

    /// The object that it is attached to.
    Ref<SceneObject> Object() const { return _object; }
    /// The same without a handle. Unlike `Object()`, it still works in the frame of the object's destruction.
    SceneObject& Node() const;
    Transform& GetTransform() const { return Node().transform; }
    /// Shows or hides the whole object.
    void SetActive(bool active) const { Node().SetActive(active); }

    bool Enabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Removes this component, not its object, when the frame ends.
    void Destroy();
    /// Removes it now. The memory stays until the frame ends.
    void DestroyImmediately();

    /// The routine stops when the component is destroyed or its object deactivated. On an inactive object it never
    /// starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { _routines.StopAll(); }

    template <class T>
    Ref<T> GetComponent() const {
        return Node().GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return Node().GetComponentInChildren<T>(inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return Node().GetComponentsInChildren<T>(inactive);
    }
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Include) const {
        return Node().GetComponentInParent<T>(inactive);
    }

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    // Each frame runs these three. Left as they are, they note it, and the component is left out of that hook from
    // then on; so an override never calls them.
    virtual void OnUpdate() { _idleHooks |= kIdleUpdate; }
    virtual void OnLateUpdate() { _idleHooks |= kIdleLateUpdate; }
    virtual void OnPostRender() { _idleHooks |= kIdlePostRender; }
    /// The object or one of its ancestors got another parent. Reaches inactive objects too.
    virtual void OnParentChanged() {}
    virtual void OnDisabled() {}
    /// Runs only if `OnCreated` did, or after `NeedsDestructionHook`. The whole hierarchy is still in place.
    virtual void OnDestroyed() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// For a component that took something on while its object had never been active.
    void NeedsDestructionHook() { _needsDestructionHook = true; }

private:
    friend class SceneObject;
    friend class World;

    static constexpr std::uint8_t kIdleUpdate = 1;
    static constexpr std::uint8_t kIdleLateUpdate = 2;
    static constexpr std::uint8_t kIdlePostRender = 4;

    void Run(void (Component::*hook)());
    void RefreshState();
    void Finish();
    using Tracked::Expire;

    SceneObject* _object = nullptr;
    RoutineGroup _routines;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _needsDestructionHook = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isFinished = false;
    /// The frame's hooks that the class leaves as they are.
    std::uint8_t _idleHooks = 0;
    /// Where it stands among the world's components, once created.
    std::uint32_t _worldIndex = 0;
};

}  // namespace tarnwick
