#pragma once

#include <stdexcept>

#include "di/inject.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Context;

/// A view that needs a context found none.
class MediationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A view's tie to the nearest context above it, which injects the view and gives it its mediator.
class ViewRegistration {
public:
    virtual ~ViewRegistration() = default;

    bool requiresContext = true;
    bool autoRegisterWithContext = true;

    bool RegisteredWithContext() const { return _registeredWithContext; }

    /// Registers the view unless it is already, after the active views below it. On the final try a view without a
    /// context above it falls back to the root context.
    void BubbleToContext(Component& view, bool finalTry);
    /// Leaves the context that it registered with, wherever the view is by now.
    void Withdraw(Component& view);

private:
    std::weak_ptr<Context> _context;
    bool _registeredWithContext = false;
};

/// Makes a component class into a view that registers itself: at its creation, its start or a change of its parent.
/// An override of one of these hooks calls its base.
template <class Base>
class SelfRegistering : public Base, public InjectionTarget, public ViewRegistration {
protected:
    void OnCreated() override {
        Base::OnCreated();
        Register(false);
    }
    void OnStart() override { Register(static_cast<bool>(this->Node().Parent())); }
    void OnParentChanged() override {
        if (this->Node().Parent()) {
            Register(true);
        }
    }
    void OnDestroyed() override { Withdraw(*this); }

private:
    void Register(bool finalTry) {
        this->NeedsDestructionHook();
        BubbleToContext(*this, finalTry);
    }
};

/// A component that is injected, and mediated if its class is bound, by the nearest context above it.
using ContextComponent = SelfRegistering<Component>;

}  // namespace tarnwick
