#pragma once

#include <map>
#include <typeindex>

#include "di/injector.h"
#include "di/mediator.h"

namespace tarnwick {

/// Pairs the views of a context with their mediators, by the view's exact class.
class MediationBinder {
public:
    using Factory = Mediator* (*)();

    template <class M>
    static Mediator* Make() {
        return new M();
    }

    template <class View, class... Mediators>
    void Bind() {
        Bind(typeid(View), {&Make<Mediators>...});
    }
    void Bind(std::type_index view, std::vector<Factory> mediators) { _mediators[view] = std::move(mediators); }

    /// Injects the view if it has dependencies, and gives it the mediators that it is bound to, if any.
    void Register(Component& view, Injector& injector) const;
    static void Unregister(Component& view);

private:
    std::map<std::type_index, std::vector<Factory>> _mediators;
};

}  // namespace tarnwick
