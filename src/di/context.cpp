#include "di/context.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace tarnwick {
namespace {

struct RootContext {
    std::weak_ptr<Context> context;
};

}  // namespace

Context::Context(Ref<ContextView> view, Launching launching) : _view(std::move(view)), _launching(launching) {}

std::shared_ptr<Context> Context::Root() {
    const auto root = Engine::Get<RootContext>().context.lock();
    return root && root->_view ? root : nullptr;
}

void Context::Start() {
    if (!Root()) {
        BecomeRoot();
    }
    _commands = CreateCommandBinder(_injector);
    MapBindings();
    _view->Node().WakeTree();

    _isMapped = true;
    for (const auto& view : std::exchange(_earlyViews, {})) {
        if (view) {
            Guarded(view->Node().Path(), [&] { AddView(*view); });
        }
    }
    if (_launching == Launching::AfterMapping) {
        Launch();
    }
}

void Context::OnRemove() {
    if (_commands) {
        _commands->UnbindAll();
    }
}

void Context::AddView(Component& view) {
    if (_isMapped) {
        _mediations.Register(view, *_injector);
    } else {
        _earlyViews.emplace_back(&view);
    }
}

void Context::RemoveView(Component& view) {
    std::erase(_earlyViews, &view);
    MediationBinder::Unregister(view);
}

std::shared_ptr<CommandBinder> Context::CreateCommandBinder(std::shared_ptr<Injector> injector) const {
    return std::make_shared<CommandBinder>(std::move(injector));
}

void Context::BecomeRoot() {
    Engine::Get<RootContext>().context = weak_from_this();
}

}  // namespace tarnwick
