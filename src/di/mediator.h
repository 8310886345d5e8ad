#pragma once

#include "di/inject.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// A view's logic, added to the view's object when the view registers with a context.
///
/// It gets its dependencies, its creation and enable hooks, `PostConstruct` and `OnRegister`, in this order.
/// Its listeners end with it, so `OnRemove` need not remove them.
class Mediator : public Component, public InjectionTarget {
public:
    virtual void OnRegister() {}
    virtual void OnRemove() {}

    const Ref<Component>& MediatedComponent() const { return _mediated; }

private:
    friend class MediationBinder;

    Ref<Component> _mediated;
};

/// A mediator's view, as its own class or any of its bases: `InjectView<SplashScreenView> _view{this};`.
template <class View>
class InjectView {
public:
    explicit InjectView(const Mediator* mediator) : _mediator(*mediator) {}

    Ref<View> Get() const { return _mediator.MediatedComponent().template As<View>(); }
    View* operator->() const { return Get().operator->(); }
    View& operator*() const { return *Get(); }
    explicit operator bool() const { return static_cast<bool>(Get()); }

private:
    const Mediator& _mediator;
};

}  // namespace tarnwick
