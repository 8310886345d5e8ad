#include "di/context_view.h"

#include "di/context.h"

namespace tarnwick {

void ContextView::StartContext(std::shared_ptr<Context> context) {
    _context = std::move(context);
    OnContextCreated();
    _context->Start();
}

void ContextView::OnDestroyed() {
    // The context itself stays until the frame ends, because the mediators below are removed after this.
    if (_context) {
        _context->OnRemove();
        OnContextDestroyed();
    }
}

}  // namespace tarnwick
