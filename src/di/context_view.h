#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Context;

/// The component on a scene's root that owns its context. Destroying it removes the context.
class ContextView : public Component {
public:
    /// Null until the context is built.
    const std::shared_ptr<Context>& GetContext() const { return _context; }

protected:
    /// Builds a context for this view and starts it.
    template <class C>
    void StartContext() {
        StartContext(std::make_shared<C>(Ref<ContextView>(this)));
    }
    void StartContext(std::shared_ptr<Context> context);

    /// Between the making of the context and its start.
    virtual void OnContextCreated() {}
    virtual void OnContextDestroyed() {}
    void OnDestroyed() override;

private:
    std::shared_ptr<Context> _context;
};

}  // namespace tarnwick
