/*
 * Injects a view, then creates the mediators bound to its exact class and later removes them;
 * `_mediated` ties each mediator to its view.
 */
#include "di/mediation_binder.h"

#include "engine/log.h"

namespace tarnwick {

void MediationBinder::Register(Component& view, Injector& injector) const {
    if (auto* target = dynamic_cast<InjectionTarget*>(&view)) {
        injector.InjectInto(*target);
    }
    const auto bound = _mediators.find(typeid(view));
    if (bound == _mediators.end()) {
        return;
    }
    for (const Factory make : bound->second) {
        std::unique_ptr<Mediator> owned(make());
        Mediator& mediator = *owned;
        mediator._mediated = &view;
        // Filled before `Attach`, whose creation hooks may already use the slots.
        injector.SetDependencies(mediator);
        view.Node().Attach(std::move(owned));
        mediator.PostConstruct();
        mediator.OnRegister();
    }
}

void MediationBinder::Unregister(Component& view) {
    for (const auto& mediator : view.Node().GetComponents<Mediator>()) {
        if (mediator && mediator->_mediated == &view) {
            Guarded(TypeName(typeid(view)), [&] { mediator->OnRemove(); });
            // `OnRemove` may have destroyed the mediator already.
            if (mediator) {
                mediator->DestroyImmediately();
            }
        }
    }
}

}  // namespace tarnwick
