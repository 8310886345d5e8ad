/*
 * Ties a view to the nearest ancestor whose `ContextView` has a context, hands the view to that
 * context and takes it out again on withdrawal. `BubbleToContext` can be called repeatedly: an
 * early try that finds no context changes nothing, while a final one falls back to the root
 * context, or throws, if the view requires a context.
 */
#include "di/view_registration.h"

#include "di/context.h"
#include "engine/log.h"

namespace tarnwick {

namespace {

constexpr int kMostAncestors = 100;

std::shared_ptr<Context> FindContext(const Component& view, bool mustFind) {
    const SceneObject* ancestor = view.Node().ParentNode();
    for (int steps = 0; ancestor && steps < kMostAncestors; ++steps, ancestor = ancestor->ParentNode()) {
        if (const auto contextView = ancestor->GetComponent<ContextView>(); contextView && contextView->GetContext()) {
            return contextView->GetContext();
        }
    }
    if (!mustFind) {
        return nullptr;
    }
    if (auto root = Context::Root()) {
        return root;
    }
    // `ancestor` is still set only when the loop stopped at the step limit.
    const char* reason = ancestor ? "A view couldn't find a context. Loop limit reached."
                                  : "A view was added with no context. Views must be added into the hierarchy of their "
                                    "ContextView lest all hell break loose.";
    throw MediationError(fmt::format("{}\nView: {}", reason, view.Node().Path()));
}

}  // namespace

void ViewRegistration::BubbleToContext(Component& view, bool finalTry) {
    if (!autoRegisterWithContext || _registeredWithContext) {
        return;
    }
    const auto context = FindContext(view, finalTry && requiresContext);
    if (!context) {
        return;
    }
    _context = context;
    // Set before the tree is woken and nested views register, so that a repeated call for this
    // view returns at once.
    _registeredWithContext = true;

    // A mediator may rely on the views nested in its own, so those come first.
    view.Node().WakeTree();
    for (const auto& nested : view.GetComponentsInChildren<ViewRegistration>()) {
        if (const auto component = nested.As<Component>(); component && &component->Node() != &view.Node()) {
            Guarded(component->Node().name, [&] { nested->BubbleToContext(*component, finalTry); });
        }
    }
    context->AddView(view);
}

void ViewRegistration::Withdraw(Component& view) {
    if (const auto context = _context.lock()) {
        context->RemoveView(view);
    } else {
        // With the context gone, the mediators still need their `OnRemove` and their destruction.
        MediationBinder::Unregister(view);
    }
}

}  // namespace tarnwick
