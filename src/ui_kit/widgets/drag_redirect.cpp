/*
 * Passes this object's drag events on to a scroll view above it, which is looked up on creation
 * and on a change of parent. The beginning and the end of a drag also go to the scroll view's
 * event trigger, before the scroll view itself. With no scroll view, nothing is passed on.
 */
#include "ui_kit/widgets/drag_redirect.h"

#include "engine/ui/event_trigger.h"
#include "engine/ui/scroll_rect.h"

namespace tarnwick {

void UIRedirectDragEventsToScrollRectParent::UpdateScrollRect() {
    if (!_scrollRect) {
        _scrollRect = GetComponentInParent<ScrollRectBase>();
        // Looked up only together with the scroll view, so a trigger added to it later is not
        // noticed.
        _scrollRectEventTrigger = _scrollRect ? _scrollRect->GetComponent<EventTrigger>() : nullptr;
    }
}

void UIRedirectDragEventsToScrollRectParent::OnInitializePotentialDrag(PointerEventData& event) {
    if (_scrollRect) {
        _scrollRect->OnInitializePotentialDrag(event);
    }
}

// A view on this object hears the drag too, and so marks itself as being dragged.
void UIRedirectDragEventsToScrollRectParent::OnBeginDrag(PointerEventData& event) {
    if (_scrollRectEventTrigger) {
        _scrollRectEventTrigger->OnBeginDrag(event);
    }
    if (_scrollRect) {
        _scrollRect->OnBeginDrag(event);
    }
}

void UIRedirectDragEventsToScrollRectParent::OnDrag(PointerEventData& event) {
    if (_scrollRect) {
        _scrollRect->OnDrag(event);
    }
}

void UIRedirectDragEventsToScrollRectParent::OnEndDrag(PointerEventData& event) {
    if (_scrollRectEventTrigger) {
        _scrollRectEventTrigger->OnEndDrag(event);
    }
    if (_scrollRect) {
        _scrollRect->OnEndDrag(event);
    }
}

}  // namespace tarnwick
