#pragma once

#include "engine/scene/world.h"

namespace tarnwick {

/// A component of which the game keeps exactly one; `T` is the derived class. A second one destroys its own object.
/// It ends with its scene.
template <class T>
class SingletonBehaviour : public Component {
public:
    /// Finds the component in the loaded scenes, or else makes an object for it.
    static Ref<T> Instance() {
        if (!Exists()) {
            if (const Ref<T> found = FindComponent<T>()) {
                // Another object's creation hook asked before this one's has run.
                static_cast<SingletonBehaviour&>(*found).OnCreated();
            } else {
                SceneObject::Create(std::string(TypeName<T>()))->AddComponent<T>();
            }
        }
        return Registered();
    }

    /// Never creates one.
    static bool Exists() { return static_cast<bool>(Registered()); }
    /// A component is registered and woken in one step.
    static bool IsAwake() { return Exists(); }

protected:
    virtual void OnSingletonAwake() {}
    virtual void OnSingletonDestroy() {}

    void OnCreated() override {
        if (IsRegistered()) {
            return;
        }
        T* self = dynamic_cast<T*>(this);
        if (Exists() || self == nullptr) {
            Node().Destroy();
            return;
        }
        Registered() = self;
        NeedsDestructionHook();
        OnSingletonAwake();
    }

    /// The registration ends with the component, whatever the hook does.
    void OnDestroyed() override {
        if (IsRegistered()) {
            OnSingletonDestroy();
        }
    }

private:
    struct Registration {
        Ref<T> instance;
    };

    static Ref<T>& Registered() { return Engine::Get<Registration>().instance; }
    bool IsRegistered() const { return Registered().Get() == this; }
};

/// A singleton that moves to the top of the hierarchy and survives scene loads.
template <class T>
class IndestructibleSingletonBehaviour : public SingletonBehaviour<T> {
protected:
    void OnCreated() override {
        ReparentToRoot();
        this->Node().KeepAcrossScenes();
        SingletonBehaviour<T>::OnCreated();
    }

    virtual void ReparentToRoot() {
        if (this->Node().Parent()) {
            this->Node().SetParent({}, Keep::LocalPlacement);
        }
    }
};

}  // namespace tarnwick
