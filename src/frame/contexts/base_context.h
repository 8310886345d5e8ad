#pragma once

#include "di/context.h"

namespace tarnwick {

/// Dispatched when a context launches. Each context that binds commands to it has its own.
struct StartSignal : Signal<> {};

/// The bindings that the frame makes for features it does not know. The application sets them before the first scene.
struct ApplicationBindings {
    /// Run by the first context that maps.
    std::function<void(Injector&)> once;
    std::function<void(MediationBinder&)> inEveryContext;
};

/// The base of every context of the game.
class BaseContext : public Context {
public:
    using Context::Context;

    void Launch() override;
    void OnRemove() override;

protected:
    /// An override calls its base first.
    void MapBindings() override;
    /// Applies the binding texts that were loaded for this id. Their cross-context injections go with this context.
    void LoadJsonBindings(const std::string& contextId);

private:
    std::shared_ptr<CommandBinder> CreateCommandBinder(std::shared_ptr<Injector> injector) const override;
    void UnbindCrossContext(const std::string& bindings);

    std::vector<std::string> _injectionBindings;
};

}  // namespace tarnwick
