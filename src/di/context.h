#pragma once

#include "di/command_binder.h"
#include "di/context_view.h"
#include "di/mediation_binder.h"

namespace tarnwick {

/// Whether starting a context also launches it.
enum class Launching { AfterMapping, ByHand };

/// The wiring of one scene: its injections, its chains and the mediators of the views below its context view.
class Context : public std::enable_shared_from_this<Context> {
public:
    explicit Context(Ref<ContextView> view, Launching launching = Launching::AfterMapping);
    Context(const Context&) = delete;
    virtual ~Context() = default;

    /// The context that views fall back to: the first whose view still exists, unless another has taken over.
    static std::shared_ptr<Context> Root();

    /// Maps the bindings, wakes and mediates the views below its own, and launches.
    void Start();
    virtual void Launch() {}
    /// Stops listening to signals. Sequences that are running go on to their end.
    virtual void OnRemove();

    /// A view that arrives before the mapping has ended is mediated afterwards.
    void AddView(Component& view);
    void RemoveView(Component& view);

    const Ref<ContextView>& View() const { return _view; }
    Injector& Injections() const { return *_injector; }
    CommandBinder& Commands() const { return *_commands; }
    MediationBinder& Mediations() { return _mediations; }

protected:
    virtual std::shared_ptr<CommandBinder> CreateCommandBinder(std::shared_ptr<Injector> injector) const;
    virtual void MapBindings() = 0;
    void BecomeRoot();

private:
    Ref<ContextView> _view;
    Launching _launching;
    std::shared_ptr<Injector> _injector = std::make_shared<Injector>();
    std::shared_ptr<CommandBinder> _commands;
    MediationBinder _mediations;
    std::vector<Ref<Component>> _earlyViews;
    bool _isMapped = false;
};

}  // namespace tarnwick
